#include "bogan/bogan.h"
#include "kerbo_1/ground/programbody.h"
#include "kerbo_1/ground/skeleton.h"

namespace bogan {
namespace {

void DrawMenu() {
    ground::DrawMainMenu(pc::cp("Programm zur Berechnung der Abwicklungskoordinaten"),
                         pc::cp("     des Anfangssegments eines Rohrkrümmers"),
                         {"Neues Anfangssegment berechnen   ( 1 )", "Berechnungsergebnisse ansehen    ( 2 )",
                          "Berechnungsergebnisse ausdrucken ( 3 )", "Programm beenden                 ( 4 )"},
                         8, 15);
}

void NewComputation(Program& p) {
    if (p.InputState == Accepted && ground::AskClearSystemData()) ClearProgramData(p);
    // The form overwrites the input and the results no longer belong to it: nothing may be
    // viewed or printed until a computation has gone through.
    p.InputState = NoInput;
    int16_t formState = NoInput;
    EnterSystemData(p, formState);
    if (formState != Accepted) {
        ClearProgramData(p);
        return;
    }
    ComputeDevelopment(p.D, p.ALPHA, p.R, p.T, p.Thickness, p.H, p.K, p.U, p.TL, p.Y, p.X);
    p.InputState = Accepted;
}

// One menu: drawn, then its prompt until a choice leaves it.
void MenuRound(Program& p) {
    DrawMenu();
    for (;;) {
        int choice = ground::ReadMenuChoice(17, pc::cp("Bitte wählen Sie (1/2/3/4) : "), "1234", 50);
        if (choice == 0) continue;
        if ((choice == 2 || choice == 3) && p.InputState != Accepted) continue;
        if (choice == 1) {
            NewComputation(p);
            return;
        }
        if (choice == 2) {
            ShowResults(p);
            return;
        }
        if (choice == 3) {
            PrintResults(p);
            continue;  // the prompt again over the old menu
        }
        // choice 4: the start values are set up again first, so that a program file that
        // cannot be started leaves no results to view
        ClearProgramData(p);
        pc::runProgram("lenkpult.exe");
    }
}

}  // namespace

void ClearProgramData(Program& p) {
    p = Program{};
    ClearSharedBlock();
    InitDisplay(p.Display);
    p.InputState = NoInput;
}

void MainMenu(Program& p) {
    ground::RunMainMenu(
        [&] {
            InitDisplay(p.Display);
            SetTextMode();
            ShowStartBanner();
            p.Display.FormFeed = 12;
            p.InputState = NoInput;
        },
        [&] { MenuRound(p); }, ground::OnRunError);
}

}  // namespace bogan
