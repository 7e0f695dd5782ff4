/*
 * Runs the program as an endless menu loop in which each choice works on the one Program object
 * passed in. A new computation clears that object, reads the input, sizes the tables and computes;
 * only success sets the mark that opens choices 2 to 5. Run-time errors from any choice unwind to
 * MainMenu, which reports them and enters the menu again.
 */
#include "frames.h"
#include "kerbo_2.h"
#include "onrunerror.h"

namespace kerbo_2 {

namespace {

const char* const MenuEntries[6] = {
    "Neuen Übergang berechnen         ( 1 )", "Abwicklungsgrafiken betrachten   ( 2 )",
    "Berechnungsergebnisse ansehen    ( 3 )", "Berechnungsergebnisse ausdrucken ( 4 )",
    "Bilder ausdrucken                ( 5 )", "Programm beenden                 ( 6 )",
};

constexpr float ProgramPi = 3.1415926f;

void DrawMenu() {
    pc::cls();
    DrawHalfBlockFrame();
    pc::printAt(2, 15, pc::cp("Programm zur Berechnung der Abwicklungsmaße eines"));
    pc::printAt(3, 15, "       Anschnittes rund/konisch  (2teilig)");
    pc::printAt(4, 3, Bytes(75, '_'));
    // Entries stand on every second row, from 8 for the first to 18 for the sixth, just above the
    // rule on 19.
    for (int k = 1; k <= 6; ++k) pc::printAt(2 * k + 6, 22, pc::cp(MenuEntries[k - 1]));
    pc::printAt(19, 21, Bytes(39, '_'));
}

// Returns 1 to 6, and 2 to 5 only when results are ready; any other key is echoed as 0 and the
// prompt comes again.
int ReadChoice(const Program& p) {
    for (;;) {
        pc::printAt(21, 22, pc::cp("Bitte wählen Sie (1/2/3/4/5/6) :"));
        const Bytes key = pc::waitKey();
        // The length test matters: find would report an empty key at position 0, which would count
        // as choice 1.
        const size_t at = key.size() == 1 ? Bytes("123456").find(key) : Bytes::npos;
        const int choice = at == Bytes::npos ? 0 : static_cast<int>(at) + 1;
        pc::locate(21, 55);
        pc::printLine(pc::numItem(static_cast<float>(choice)));
        if (choice == 0) continue;
        if (choice >= 2 && choice <= 5 && p.ResultsReady != "99") continue;
        return choice;
    }
}

// The old input is never kept: every computation starts from cleared data and the presets.
void NewComputation(Program& p) {
    // Clearing also wipes PI and the display values, so both are set again before the input form
    // uses them.
    ClearProgramData(p);
    p.PI = ProgramPi;
    InitDisplay(p.Display);
    EnterSystemData(p);
    // The input was ended early: nothing is computed, and the ready mark is not set.
    if (p.InputState == "77") return;
    // The tables are sized from T, so this has to wait for the input and come before the
    // computation.
    AllocateResults(p.Results, p.T);
    const bool failed = ComputeDevelopment(p.Xc, p.Yc, p.Zc, p.D1, p.D2, p.L, p.DZ, p.BETA, p.ALPHA, p.T, p.PI,
                                           p.Results, p.Display);
    if (!failed) p.ResultsReady = "99";
}

void Leave(Program& p) {
    ClearProgramData(p);
    try {
        pc::runProgram("lenkpult");
    } catch (const pc::RunError&) {
        // still running: the menu and the error display need the display values again
        InitDisplay(p.Display);
        p.PI = ProgramPi;
        throw;
    }
}

void RunMenu(Program& p) {
    for (;;) {
        DrawMenu();
        switch (ReadChoice(p)) {
        case 1: NewComputation(p); break;
        case 2: ShowDevelopments(p.Display, p.Results); break;
        case 3: ShowResults(p); break;
        case 4: PrintResults(p); break;
        case 5: PrintPictures(p.Display, p.Results, p.Print, p.Yc); break;
        case 6: Leave(p); break;
        default: break;
        }
    }
}

}  // namespace

void ClearProgramData(Program& p) {
    // Assigning a fresh object resets every member in place, so references to p stay valid.
    p = Program{};
    ClearSharedBlock();
}

void MainMenu(Program& p) {
    // Set before the setup runs, so an error during the setup leads on to the menu and does not
    // start the setup again.
    bool started = false;
    for (;;) {
        try {
            if (!started) {
                started = true;
                InitDisplay(p.Display);
                SetTextMode();
                ShowStartBanner();
                p.PI = ProgramPi;
                p.FormFeed = 12;
            }
            RunMenu(p);
        } catch (const pc::RunError& e) {
            // When the handler returns, the loop enters RunMenu again with p as the error left it.
            OnRunError(e.number);
        }
    }
}

}  // namespace kerbo_2
