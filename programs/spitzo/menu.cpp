// The program body: start-up, main menu and its six choices.
#include "kerbo_1/frames.h"
#include "kerbo_1/skeleton.h"
#include "kerbo_4/onrunerror.h"
#include "spitzo/spitzo.h"

namespace spitzo {

using pc::Bytes;

namespace {

void DrawMenu() {
    DrawMainMenu(pc::cp("Programm zur Berechnung der Abwicklungsmaße eines"),
                 pc::cp("       konischen Rohrüberganges  (2teilig)"),
                 {pc::cp("Neuen Übergang berechnen         ( 1 )"), "Abwicklungsgrafiken betrachten   ( 2 )",
                  "Berechnungsergebnisse ansehen    ( 3 )", "Berechnungsergebnisse ausdrucken ( 4 )",
                  "Bilder ausdrucken                ( 5 )", "Programm beenden                 ( 6 )"},
                 8, 19);
}

void SetUpAfterClearing(Program& p) {
    p.PI = 3.1416f;
    InitDisplay(p.Display);
    p.InputState = state::NoInput;
}

void NewComputation(Program& p) {
    // the old results go with the old input: a computation that fails, or a form left with End,
    // leaves nothing to view
    p.ResultsReady.clear();
    if (p.InputState == state::InputCompleted && AskClearSystemData()) {
        ClearProgramData(p);
        SetUpAfterClearing(p);
    }
    EnterSystemData(p);
    if (p.InputState == state::NoInput) return;
    if (p.ArraysReady != 99) AllocateResults(p);
    ComputeDevelopment(p, p.PI, p.Display);
    p.ResultsReady = state::ResultsReady;
}

void Leave(Program& p) {
    ClearProgramData(p);
    // the program goes on at its menu if this fails: set up as after clearing, it stays usable
    StartProgramOrSetUp("lenkpult.exe", [&] { SetUpAfterClearing(p); });
}

void StartUp(Program& p) {
    InitDisplay(p.Display);
    SetTextMode();
    ShowStartBanner();
    p.PI = 3.1416f;
    p.FormFeed = 12;
    p.InputState = state::NoInput;
}

void MenuRound(Program& p) {
    DrawMenu();
    switch (ReadComputationChoice(21, 55, p.ResultsReady)) {
        case 1: NewComputation(p); break;
        case 2: ShowDevelopments(p); break;
        case 3: ShowResults(p); break;
        case 4: PrintResults(p); break;
        case 5: PrintPictures(p); break;
        default: Leave(p); break;
    }
}

}  // namespace

void ClearProgramData(Program& p) {
    p = Program{};
    ClearSharedBlock();
}

void MainMenu(Program& p) {
    RunMainMenu([&] { StartUp(p); }, [&] { MenuRound(p); }, kerbo_4::OnRunError);
}

}  // namespace spitzo
