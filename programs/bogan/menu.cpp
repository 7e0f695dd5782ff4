#include "bogan.h"
#include "frames.h"

namespace bogan {
namespace {

void DrawMenu() {
    pc::cls();
    DrawHalfBlockFrame();
    pc::printAt(2, 15, pc::cp("Programm zur Berechnung der Abwicklungskoordinaten"));
    pc::printAt(3, 15, pc::cp("     des Anfangssegments eines Rohrkrümmers"));
    pc::printAt(4, 3, Bytes(75, '_'));
    pc::printAt(8, 22, pc::cp("Neues Anfangssegment berechnen   ( 1 )"));
    pc::printAt(10, 22, pc::cp("Berechnungsergebnisse ansehen    ( 2 )"));
    pc::printAt(12, 22, pc::cp("Berechnungsergebnisse ausdrucken ( 3 )"));
    pc::printAt(14, 22, pc::cp("Programm beenden                 ( 4 )"));
    pc::printAt(15, 21, Bytes(39, '_'));
}

// The menu choice, echoed behind the prompt: 0 for a key outside "1234".
int ReadChoice() {
    pc::printAt(17, 22, pc::cp("Bitte wählen Sie (1/2/3/4) : "));
    Bytes k = pc::waitKey();
    size_t at = k.size() == 1 ? Bytes("1234").find(k) : Bytes::npos;
    int choice = at == Bytes::npos ? 0 : static_cast<int>(at) + 1;
    pc::locate(17, 50);
    pc::printLine(pc::numItem(static_cast<float>(choice)));
    return choice;
}

void NewComputation(Program& p) {
    if (p.InputState == Accepted) {
        pc::cls();
        DrawHalfBlockFrame();
        Bytes key;
        float choice = 0;
        AskKey(22, 12, pc::cp("Alte Systemdaten löschen (J/N) ? :"), "jJnN", key, choice);
        if (choice <= 2) ClearProgramData(p);
    }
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

void MenuLoop(Program& p) {
    for (;;) {
        DrawMenu();
        for (;;) {
            int choice = ReadChoice();
            if (choice == 0) continue;
            if ((choice == 2 || choice == 3) && p.InputState != Accepted) continue;
            if (choice == 1) {
                NewComputation(p);
                break;
            }
            if (choice == 2) {
                ShowResults(p);
                break;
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
}

}  // namespace

void ClearProgramData(Program& p) {
    p = Program{};
    ClearSharedBlock();
    InitDisplay(p.Display);
    p.InputState = NoInput;
}

void OnRunError(int errorNumber) { ShowRunError(errorNumber); }

void MainMenu(Program& p) {
    bool started = false;
    for (;;) {
        try {
            if (!started) {
                started = true;
                InitDisplay(p.Display);
                SetTextMode();
                ShowStartBanner();
                p.Display.FormFeed = 12;
                p.InputState = NoInput;
            }
            MenuLoop(p);
        } catch (const pc::RunError& e) {
            OnRunError(e.number);
        }
    }
}

}  // namespace bogan
