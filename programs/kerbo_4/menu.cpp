// The program body: start-up, main menu and its six choices.
#include "frames.h"
#include "kerbo_4.h"
#include "onrunerror.h"

namespace kerbo_4 {

using pc::Bytes;

namespace {

void DrawMenu() {
    static const char* const Entries[6] = {
        "Neuen Anschnitt berechnen        ( 1 )", "Abwicklungsgrafiken betrachten   ( 2 )",
        "Berechnungsergebnisse ansehen    ( 3 )", "Abwicklungsgrafiken ausdrucken   ( 4 )",
        "Berechnungsergebnisse ausdrucken ( 5 )", "Programm beenden                 ( 6 )",
    };
    pc::cls();
    DrawHalfBlockFrame();
    pc::printAt(2, 15, pc::cp("    Programm zur Berechnung der Zuschnittmaße"));
    pc::printAt(3, 15, pc::cp("         für einen  'ANSCHNITT MIT SCHUH'"));
    pc::printAt(4, 3, Bytes(75, '_'));
    for (int k = 1; k <= 6; ++k) pc::printAt(2 * k + 5, 22, Entries[k - 1]);
    pc::printAt(18, 21, Bytes(39, '_'));
}

// Reads the choice; views and printouts only once there are results.
int ReadChoice(const Program& p) {
    for (;;) {
        pc::printAt(20, 22, pc::cp("Bitte wählen Sie (1/2/3/4/5/6) :"));
        Bytes k = pc::waitKey();
        size_t at = k.size() == 1 ? Bytes("123456").find(k) : Bytes::npos;
        int choice = at == Bytes::npos ? 0 : static_cast<int>(at) + 1;
        pc::locate(20, 54);
        pc::printLine(pc::numItem(static_cast<float>(choice)));
        if (choice == 0) continue;
        if (choice >= 2 && choice <= 5 && p.ResultsReady != "99") continue;
        return choice;
    }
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
    if (p.InputState == "0") {
        pc::cls();
        DrawHalfBlockFrame();
        Bytes key;
        float choice = 0;
        AskKey(22, 12, pc::cp("Alte Systemdaten löschen (J/N) ? :"), "jJnN", key, choice);
        if (key == "j" || key == "J") {
            pc::printAt(22, 7, Bytes(25, ' '));
            ClearAllData(p);
            SetUpAfterClearing(p);
        }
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
    pc::printAt(24, 30, "Bitte Taste druecken !");
    pc::waitKey();
    pc::cls();
    Frame(p);
    DrawShoeDevelopment(p);
    pc::printAt(24, 30, "Bitte Taste druecken !");
    pc::waitKey();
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
    try {
        pc::runProgram("lenkpult.exe");
    } catch (const pc::RunError&) {
        // the program goes on at its menu: set it up as after clearing, so that it stays usable
        SetUpAfterClearing(p);
        throw;
    }
}

void StartUp(Program& p) {
    InitDisplay(p.Display);
    SetTextMode();
    ShowStartBanner();
    p.PI = 3.14159f;
    p.InputState = "77";
    p.Display.FormFeed = 12;
}

}  // namespace

void AskToSwitchPrinterOn() {
    pc::cls();
    DrawHalfBlockFrame();
    pc::printAt(12, 22, " **** Drucker einschalten ****");
    pc::waitKey();
    pc::cls();
}

void MainMenu(Program& p) {
    bool started = false;
    for (;;) {
        try {
            if (!started) {
                started = true;
                StartUp(p);
            }
            for (;;) {
                DrawMenu();
                switch (ReadChoice(p)) {
                    case 1: NewComputation(p); break;
                    case 2: ViewPictures(p); break;
                    case 3: ShowResults(p); break;
                    case 4: PrintPictures(p); break;
                    case 5: PrintResults(p); break;
                    default: Leave(p); break;
                }
            }
        } catch (const pc::RunError& e) {
            OnRunError(e.number);
        }
    }
}

}  // namespace kerbo_4
