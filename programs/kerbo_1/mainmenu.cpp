/*
 * Runs the menu of the pipe program: MainMenu sets the program up once and then hands each round
 * to MenuRound, which draws the menu, reads a choice and calls the routine for it. The routines
 * share one Program. Its ResultsReady is passed to the choice reader, and its InputState tells
 * whether the form was left without input.
 */
#include "kerbo_1/kerbo_1.h"
#include "kerbo_1/skeleton.h"

namespace kerbo_1 {

namespace {

// The assignments of the start and of every clearing of the program data.
void SetUp(Program& p) {
    p.PI = 3.14159f;
    InitDisplay(p.Display);
    SetTextMode();
    p.InputState = "77";
}

void DrawMenu() {
    DrawMainMenu(pc::cp("    Programm zur Berechnung der Zuschnittmaße"),
                 pc::cp("         für einen  'ANSCHNITT rund/rund'"),
                 {"Neuen Anschnitt berechnen        ( 1 )", "Abwicklungsgrafiken betrachten   ( 2 )",
                  "Berechnungsergebnisse ansehen    ( 3 )", "Abwicklungsgrafiken ausdrucken   ( 4 )",
                  "Berechnungsergebnisse ausdrucken ( 5 )", "Programm beenden                 ( 6 )"},
                 7, 18);
}


void NewComputation(Program& p) {
    // old results must not stay viewable once the input may change
    p.ResultsReady.clear();
    // InputState is 77 after SetUp, so the first computation asks nothing.
    if (p.InputState == "0" && AskClearSystemData()) {
        pc::printAt(22, 7, Bytes(25, ' '));
        ClearProgramData(p);
        // Needed after the clearing, which also wipes PI, the display values and InputState.
        SetUp(p);
    }
    EnterSystemData(p);
    if (p.InputState == "77") return;
    ComputeDevelopment(p);
    // Reached only when the computation returns; after a run-time error ResultsReady stays empty.
    p.ResultsReady = "99";
}

void ViewDevelopment(Program& p) {
    pc::screenMode(static_cast<int>(p.Display.GraphicsMode));
    pc::cls();
    pc::box(2, 2, p.Display.ScreenWidth - 2, p.Display.ScreenHeight - 2);
    DrawDevelopment(p);
    WaitForViewKey();
    SetTextMode();
}

void PrintDevelopment(Program& p) {
    pc::screenMode(static_cast<int>(p.Display.GraphicsMode));
    pc::lprint("\x1b@");
    AskPrinterOn();
    // Removes the printer prompt before the picture is drawn and printed.
    pc::cls();
    DrawDevelopment(p);
    PrintScreenPicture();
    SetTextMode();
}

void Leave(Program& p) {
    ClearProgramData(p);
    // still running if this fails: the menu and the error display need the display values again
    StartProgramOrSetUp("lenkpult", [&] { SetUp(p); });
}

void MenuRound(Program& p) {
    DrawMenu();
    switch (ReadComputationChoice(20, 54, p.ResultsReady)) {
    case 1: NewComputation(p); break;
    case 2: ViewDevelopment(p); break;
    case 3: ShowResults(p); break;
    case 4: PrintDevelopment(p); break;
    case 5: PrintResults(p); break;
    case 6: Leave(p); break;
    default: break;
    }
}

}  // namespace

// Resets every field, so a caller that goes on running must call SetUp next.
void ClearProgramData(Program& p) {
    p = Program{};
    ClearSharedBlock();
}

void OnRunError(Program&, int errorNumber) { ShowRunError(errorNumber); }

void MainMenu(Program& p) {
    RunMainMenu(
        [&] {
            SetUp(p);
            ShowStartBanner();
        },
        [&] { MenuRound(p); }, [&](int errorNumber) { OnRunError(p, errorNumber); });
}

}  // namespace kerbo_1
