#include "kerbo_2/cutmenu.h"

#include "kerbo_1/programbody.h"

namespace kerbo_2 {

void RunCutMenu(BranchCut& p, const CutMenu& m) {
    ProgramBody body{pc::cp("Programm zur Berechnung der Abwicklungsmaße eines"),
                     m.Title2,
                     {pc::cp("Neuen Übergang berechnen         ( 1 )"), "Abwicklungsgrafiken betrachten   ( 2 )",
                      "Berechnungsergebnisse ansehen    ( 3 )", "Berechnungsergebnisse ausdrucken ( 4 )",
                      "Bilder ausdrucken                ( 5 )", "Programm beenden                 ( 6 )"},
                     8, 19, 21, 55};
    body.Pi = m.Pi;
    body.MenuProgram = m.MenuProgram;
    // the old input is never kept: every computation starts from cleared data and the presets
    body.ClearingQuestion = false;
    body.PicturesFirst = false;
    body.ClearProgramData = m.ClearProgramData;
    body.EnterSystemData = m.EnterSystemData;
    body.ComputeDevelopment = [&] {
        AllocateResults(p.Results, p.T);
        return !m.ComputeDevelopment();
    };
    body.ViewPictures = [&] { ShowDevelopments(p.Display, p.Results); };
    body.ShowResults = m.ShowResults;
    body.PrintPictures = m.PrintPictures;
    body.PrintResults = m.PrintResults;
    RunProgramBody(p, body);
}

}  // namespace kerbo_2
