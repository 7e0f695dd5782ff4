// The program body: start-up, main menu and its six choices.
#include "fugal_1/fugal_1.h"
#include "fugal_1/pictures.h"
#include "fugal_1/results.h"
#include "kerbo_1/skeleton.h"
#include "kerbo_4/onrunerror.h"

namespace fugal_1 {

namespace {

void DrawMenu() {
    DrawMainMenu(pc::cp("Programm zur Berechnung der Abwicklungsmaße eines"),
                 pc::cp("  Ubergangssegmentes `rund auf eckig'  (2teilig)"),
                 {pc::cp("Neuen Übergang berechnen         ( 1 )"), "Abwicklungsgrafiken betrachten   ( 2 )",
                  "Berechnungsergebnisse ansehen    ( 3 )", "Berechnungsergebnisse ausdrucken ( 4 )",
                  "Bilder ausdrucken                ( 5 )", "Programm beenden                 ( 6 )"},
                 8, 19);
}

void SetUpAfterClearing(Program& p) {
    p.Menu.PI = 3.1416f;
    InitDisplay(p.Menu.Display);
    p.Menu.InputState = state::NoInput;
}

void ClearAllData(Program& p) {
    p = Program{};
    ClearSharedBlock();
}

void NewComputation(Program& p) {
    // the old results go with the old input: a computation broken off by a run-time error must
    // not leave them viewable beside half-changed data
    p.Menu.ResultsReady.clear();
    if (p.Menu.InputState == state::InputCompleted && AskClearSystemData()) {
        ClearAllData(p);
        SetUpAfterClearing(p);
    }
    EnterSystemData(p);
    if (p.Menu.InputState == state::NoInput) return;
    if (p.ArraysReady != 99) AllocateResults(p);
    p.N = pc::cint(p.T / 2.0 + 5);
    ComputeDevelopment(p);
    p.Menu.ResultsReady = state::ResultsReady;
}

void Leave(Program& p) {
    ClearAllData(p);
    // the program goes on at its menu if this fails: set up as after clearing, it stays usable
    StartProgramOrSetUp("lenkpult.exe", [&] { SetUpAfterClearing(p); });
}

void StartUp(Program& p) {
    InitDisplay(p.Menu.Display);
    SetTextMode();
    ShowStartBanner();
    p.Menu.PI = 3.1416f;
    p.Menu.FormFeed = 12;
    p.Menu.InputState = state::NoInput;
}

void MenuRound(Program& p) {
    DrawMenu();
    switch (ReadComputationChoice(21, 55, p.Menu.ResultsReady)) {
        case 1: NewComputation(p); break;
        case 2: ShowDevelopments(p); break;
        case 3: ShowResults(p); break;
        case 4: PrintResults(p); break;
        case 5: PrintPictures(p); break;
        default: Leave(p); break;
    }
}

}  // namespace

void MainMenu(Program& p) {
    RunMainMenu([&] { StartUp(p); }, [&] { MenuRound(p); }, kerbo_4::OnRunError);
}

}  // namespace fugal_1
