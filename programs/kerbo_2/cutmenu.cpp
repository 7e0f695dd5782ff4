#include "kerbo_2/cutmenu.h"

#include "kerbo_2/onrunerror.h"
#include "kerbo_1/skeleton.h"

namespace kerbo_2 {

namespace {

void DrawMenu(const CutMenu& m) {
    DrawMainMenu(pc::cp("Programm zur Berechnung der Abwicklungsmaße eines"), m.Title2,
                 {pc::cp("Neuen Übergang berechnen         ( 1 )"), "Abwicklungsgrafiken betrachten   ( 2 )",
                  "Berechnungsergebnisse ansehen    ( 3 )", "Berechnungsergebnisse ausdrucken ( 4 )",
                  "Bilder ausdrucken                ( 5 )", "Programm beenden                 ( 6 )"},
                 8, 19);
}


// The old input is never kept: every computation starts from cleared data and the presets.
void NewComputation(BranchCut& p, const CutMenu& m) {
    m.ClearProgramData();
    p.PI = m.Pi;
    InitDisplay(p.Display);
    m.EnterSystemData();
    if (p.InputState == "77") return;
    AllocateResults(p.Results, p.T);
    if (!m.ComputeDevelopment()) p.ResultsReady = "99";
}

void Leave(BranchCut& p, const CutMenu& m) {
    m.ClearProgramData();
    // still running when it cannot be started: the menu and the error display need these again
    StartProgramOrSetUp(m.MenuProgram, [&] {
        InitDisplay(p.Display);
        p.PI = m.Pi;
    });
}

void MenuRound(BranchCut& p, const CutMenu& m) {
    DrawMenu(m);
    switch (ReadComputationChoice(21, 55, p.ResultsReady)) {
    case 1: NewComputation(p, m); break;
    case 2: ShowDevelopments(p.Display, p.Results); break;
    case 3: m.ShowResults(); break;
    case 4: m.PrintResults(); break;
    case 5: m.PrintPictures(); break;
    case 6: Leave(p, m); break;
    default: break;
    }
}

}  // namespace

void RunCutMenu(BranchCut& p, const CutMenu& m) {
    RunMainMenu(
        [&] {
            InitDisplay(p.Display);
            SetTextMode();
            ShowStartBanner();
            p.PI = m.Pi;
            p.FormFeed = 12;
        },
        [&] { MenuRound(p, m); }, OnRunError);
}

}  // namespace kerbo_2
