#include "frames.h"
#include "kerbo_1.h"

namespace kerbo_1 {

namespace {

const char* const MenuEntries[6] = {
    "Neuen Anschnitt berechnen        ( 1 )", "Abwicklungsgrafiken betrachten   ( 2 )",
    "Berechnungsergebnisse ansehen    ( 3 )", "Abwicklungsgrafiken ausdrucken   ( 4 )",
    "Berechnungsergebnisse ausdrucken ( 5 )", "Programm beenden                 ( 6 )",
};

void WaitForKey() {
    while (pc::inkey().empty()) {
    }
}

// The assignments of the start and of every clearing of the program data.
void SetUp(Program& p) {
    p.PI = 3.14159f;
    InitDisplay(p.Display);
    SetTextMode();
    p.InputState = "77";
}

void DrawMenu() {
    pc::cls();
    DrawHalfBlockFrame();
    pc::printAt(2, 15, pc::cp("    Programm zur Berechnung der Zuschnittmaße"));
    pc::printAt(3, 15, pc::cp("         für einen  'ANSCHNITT rund/rund'"));
    pc::printAt(4, 3, Bytes(75, '_'));
    for (int k = 1; k <= 6; ++k) pc::printAt(2 * k + 5, 22, MenuEntries[k - 1]);
    pc::printAt(18, 21, Bytes(39, '_'));
}

int ReadChoice(const Program& p) {
    for (;;) {
        pc::printAt(20, 22, pc::cp("Bitte wählen Sie (1/2/3/4/5/6) :"));
        const Bytes key = pc::waitKey();
        const size_t at = key.size() == 1 ? Bytes("123456").find(key) : Bytes::npos;
        const int choice = at == Bytes::npos ? 0 : static_cast<int>(at) + 1;
        pc::locate(20, 54);
        pc::printLine(pc::numItem(static_cast<float>(choice)));
        if (choice == 0) continue;
        if (choice >= 2 && choice <= 5 && p.ResultsReady != "99") continue;
        return choice;
    }
}

void NewComputation(Program& p) {
    // old results must not stay viewable once the input may change
    p.ResultsReady.clear();
    if (p.InputState == "0") {
        pc::cls();
        DrawHalfBlockFrame();
        Bytes key;
        float choice = 0;
        AskKey(22, 12, pc::cp("Alte Systemdaten löschen (J/N) ? :"), "jJnN", key, choice);
        if (key == "j" || key == "J") {
            pc::printAt(22, 7, Bytes(25, ' '));
            ClearProgramData(p);
            SetUp(p);
        }
    }
    EnterSystemData(p);
    if (p.InputState == "77") return;
    ComputeDevelopment(p);
    p.ResultsReady = "99";
}

void ViewDevelopment(Program& p) {
    pc::screenMode(static_cast<int>(p.Display.GraphicsMode));
    pc::cls();
    pc::box(2, 2, p.Display.ScreenWidth - 2, p.Display.ScreenHeight - 2);
    DrawDevelopment(p);
    pc::printAt(24, 30, "Bitte Taste druecken !");
    WaitForKey();
    SetTextMode();
}

void PrintDevelopment(Program& p) {
    pc::screenMode(static_cast<int>(p.Display.GraphicsMode));
    pc::lprint("\x1b@");
    pc::cls();
    DrawHalfBlockFrame();
    pc::printAt(12, 22, " **** Drucker einschalten ****");
    WaitForKey();
    pc::cls();
    DrawDevelopment(p);
    PrintScreenPicture();
    SetTextMode();
}

void Leave(Program& p) {
    ClearProgramData(p);
    try {
        pc::runProgram("lenkpult");
    } catch (const pc::RunError&) {
        // still running: the menu and the error display need the display values again
        SetUp(p);
        throw;
    }
}

void RunMenu(Program& p) {
    for (;;) {
        DrawMenu();
        switch (ReadChoice(p)) {
        case 1: NewComputation(p); break;
        case 2: ViewDevelopment(p); break;
        case 3: ShowResults(p); break;
        case 4: PrintDevelopment(p); break;
        case 5: PrintResults(p); break;
        case 6: Leave(p); break;
        default: break;
        }
    }
}

}  // namespace

void ClearProgramData(Program& p) {
    p = Program{};
    ClearSharedBlock();
}

void OnRunError(Program&, int errorNumber) { ShowRunError(errorNumber); }

void MainMenu(Program& p) {
    bool started = false;
    for (;;) {
        try {
            if (!started) {
                started = true;
                SetUp(p);
                ShowStartBanner();
            }
            RunMenu(p);
        } catch (const pc::RunError& e) {
            OnRunError(p, e.number);
        }
    }
}

}  // namespace kerbo_1
