/*
 * Builds the menu's program body from what one cutting program supplies and hands control over for
 * good. The lambdas hold references to p, which works because this function does not return.
 */
#include "kerbo_2/cutmenu.h"

#include "kerbo_1/ground/programbody.h"
#include "kerbo_2/halvesmenu.h"

namespace kerbo_2 {

void RunCutMenu(BranchCut& p, const CutMenu& m) {
    ground::ProgramBody body;
    UseHalvesMenu(body);
    body.Title1 = HalvesTitle1();
    body.Title2 = m.Title2;
    body.Pi = m.Pi;
    body.MenuProgram = m.MenuProgram;
    // the old input is never kept: every computation starts from cleared data and the presets
    body.ClearingQuestion = false;
    body.ClearProgramData = m.ClearProgramData;
    body.EnterSystemData = m.EnterSystemData;
    body.ComputeDevelopment = [&] {
        // The tables are sized by the T just entered and must exist before the computation fills
        // them; tables from a smaller T would be too short.
        AllocateResults(p.Results, p.T);
        return ComputeHalves(m.ComputeDevelopment, p.Results.Notes, p.T);
    };
    body.ViewPictures = [&] { ShowDevelopments(p.Display, p.Results); };
    body.ShowResults = m.ShowResults;
    body.PrintPictures = m.PrintPictures;
    body.PrintResults = m.PrintResults;
    ground::RunProgramBody(p, body);
}

}  // namespace kerbo_2
