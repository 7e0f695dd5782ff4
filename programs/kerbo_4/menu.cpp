// The program body: start-up, main menu and its six choices.
#include "kerbo_1/frames.h"
#include "kerbo_4/kerbo_4.h"
#include "kerbo_4/onrunerror.h"
#include "kerbo_1/skeleton.h"

namespace kerbo_4 {

using pc::Bytes;

namespace {

void DrawMenu() {
    DrawMainMenu(pc::cp("    Programm zur Berechnung der Zuschnittmaße"),
                 pc::cp("         für einen  'ANSCHNITT MIT SCHUH'"),
                 {"Neuen Anschnitt berechnen        ( 1 )", "Abwicklungsgrafiken betrachten   ( 2 )",
                  "Berechnungsergebnisse ansehen    ( 3 )", "Abwicklungsgrafiken ausdrucken   ( 4 )",
                  "Berechnungsergebnisse ausdrucken ( 5 )", "Programm beenden                 ( 6 )"},
                 7, 18);
}


void SetUpAfterClearing(Program& p) {
    p.PI = 3.14159f;
    InitDisplay(p.Display);
    p.InputState = "77";
}

void ClearAllData(Program& p) {
    p = Program{};
    ClearSharedBlock();
}

void NewComputation(Program& p) {
    // the old results go with the old input: a run-time error from here on must not leave
    // them viewable beside half-changed data
    p.ResultsReady.clear();
    // a refusal whose reopened form was broken off by a run-time error is over: a new input
    // starts from the presets at the first field
    p.ComputeCode.clear();
    if (p.InputState == "0" && AskClearSystemData()) {
        pc::printAt(22, 7, Bytes(25, ' '));
        ClearAllData(p);
        SetUpAfterClearing(p);
    }
    EnterSystemData(p);
    // a refused computation reopens the form at the field to correct, until one is accepted
    while (p.InputState != "77") {
        ComputeDevelopment(p);
        if (p.ComputeCode != "88" && p.ComputeCode != "99") {
            p.ResultsReady = "99";
            return;
        }
        EnterSystemData(p);
    }
}

void Frame(const Program& p) { pc::box(2, 2, p.Display.ScreenWidth - 2, p.Display.ScreenHeight - 2); }

void ViewPictures(const Program& p) {
    pc::screenMode(pc::cint(p.Display.GraphicsMode));
    pc::cls();
    Frame(p);
    DrawBranchDevelopment(p);
    WaitForViewKey();
    pc::cls();
    Frame(p);
    DrawShoeDevelopment(p);
    WaitForViewKey();
    SetTextMode();
}

// Only the branch is sent by the program; the shoe stays on the screen for the hardcopy key.
void PrintPictures(const Program& p) {
    AskToSwitchPrinterOn();
    pc::screenMode(pc::cint(p.Display.GraphicsMode));
    pc::lprint("\x1b@");
    pc::cls();
    DrawBranchDevelopment(p);
    PrintScreenPicture();
    pc::lprint("\x1b@");
    pc::cls();
    DrawShoeDevelopment(p);
    pc::locate(1, 1);
    pc::lineInput(pc::cp("Drücken Sie bitte Ihre Hardcopy - Tastenkombination "));
    SetTextMode();
}

void Leave(Program& p) {
    ClearAllData(p);
    // the program goes on at its menu if this fails: set up as after clearing, it stays usable
    StartProgramOrSetUp("lenkpult.exe", [&] { SetUpAfterClearing(p); });
}

void StartUp(Program& p) {
    InitDisplay(p.Display);
    SetTextMode();
    ShowStartBanner();
    p.PI = 3.14159f;
    p.InputState = "77";
    p.Display.FormFeed = 12;
}

void MenuRound(Program& p) {
    DrawMenu();
    switch (ReadComputationChoice(20, 54, p.ResultsReady)) {
        case 1: NewComputation(p); break;
        case 2: ViewPictures(p); break;
        case 3: ShowResults(p); break;
        case 4: PrintPictures(p); break;
        case 5: PrintResults(p); break;
        default: Leave(p); break;
    }
}

}  // namespace

void AskToSwitchPrinterOn() {
    AskPrinterOn();
    pc::cls();
}

void MainMenu(Program& p) {
    RunMainMenu([&] { StartUp(p); }, [&] { MenuRound(p); }, OnRunError);
}

}  // namespace kerbo_4
