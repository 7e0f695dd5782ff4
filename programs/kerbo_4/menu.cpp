// The program body: the menu texts and the choices of the cut with shoe.
#include "kerbo_1/ground/frames.h"
#include "kerbo_1/ground/programbody.h"
#include "kerbo_1/ground/skeleton.h"
#include "kerbo_4/kerbo_4.h"

namespace kerbo_4 {

using pc::Bytes;

namespace {

void ClearAllData(Program& p) {
    p = Program{};
    ClearSharedBlock();
}

// A refused computation reopens the form at the field to correct, until one is accepted or the
// form is left with End.
bool ComputeAccepted(Program& p) {
    for (;;) {
        RunComputation(p);
        if (p.ComputeCode.empty()) return true;
        EnterSystemData(p);
        if (p.InputState == ground::state::NoInput) return false;
    }
}

void Frame(const Program& p) { pc::box(2, 2, p.Display.ScreenWidth - 2, p.Display.ScreenHeight - 2); }

void ViewPictures(const Program& p) {
    pc::screenMode(pc::cint(p.Display.GraphicsMode));
    pc::cls();
    Frame(p);
    DrawBranchDevelopment(p);
    ground::WaitForViewKey();
    pc::cls();
    Frame(p);
    DrawShoeDevelopment(p);
    ground::WaitForViewKey();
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

}  // namespace

void RunComputation(Program& p) {
    pc::cls();
    ComputeDevelopment(p);
    if (p.ComputeCode.empty()) return;
    const bool alpha = p.ComputeCode == computecode::CorrectAlpha;
    const int col = alpha ? 27 : 26;
    const Bytes rule = alpha ? "*************************" : "*****************************";
    pc::tone(700, 8);
    pc::tone(600, 8);
    pc::tone(900, 10);
    pc::printAt(9, col, rule);
    pc::printAt(10, col, pc::cp(alpha ? "**** Winkel α zu groß ***" : "**** Stutzenlänge zu kurz ***"));
    pc::printAt(11, col, rule);
    ground::WaitForPageKey();
}

void AskToSwitchPrinterOn() {
    ground::AskPrinterOn();
    pc::cls();
}

void MainMenu(Program& p) {
    ground::ProgramBody body{pc::cp("    Programm zur Berechnung der Zuschnittmaße"),
                             pc::cp("         für einen  'ANSCHNITT MIT SCHUH'"),
                             {"Neuen Anschnitt berechnen        ( 1 )", "Abwicklungsgrafiken betrachten   ( 2 )",
                              "Berechnungsergebnisse ansehen    ( 3 )", "Abwicklungsgrafiken ausdrucken   ( 4 )",
                              "Berechnungsergebnisse ausdrucken ( 5 )", "Programm beenden                 ( 6 )"}};
    body.Pi = 3.14159f;
    body.MenuProgram = "lenkpult.exe";
    body.ClearProgramData = [&] { ClearAllData(p); };
    body.EnterSystemData = [&] {
        // a refusal whose reopened form was broken off by a run-time error is over: a new input
        // starts from the presets at the first field
        p.ComputeCode.clear();
        EnterSystemData(p);
    };
    body.ComputeDevelopment = [&] { return ComputeAccepted(p); };
    body.ViewPictures = [&] { ViewPictures(p); };
    body.ShowResults = [&] { ShowResults(p); };
    body.PrintPictures = [&] { PrintPictures(p); };
    body.PrintResults = [&] { PrintResults(p); };
    ground::RunProgramBody(p, body);
}

}  // namespace kerbo_4
