/*
 * Fills a ProgramBody with the titles, the value of Pi and the callbacks for the menu's actions,
 * then hands it to RunProgramBody, which keeps control from there on.
 */
#include "fugal_2/fugal_2.h"
#include "fugal_2/pictures.h"
#include "fugal_2/results.h"
#include "kerbo_1/ground/programbody.h"
#include "kerbo_2/halvesmenu.h"

namespace fugal_2 {

void MainMenu(Program& p) {
    ground::ProgramBody b;
    kerbo_2::UseHalvesMenu(b);
    b.Title1 = kerbo_2::HalvesTitle1();
    b.Title2 = pc::cp("  Ubergangssegmentes `eckig auf eckig' (2teilig)");
    b.Pi = 3.1416f;
    b.MenuProgram = "lenkpult.exe";
    b.ClearProgramData = [&] { ClearProgramData(p); };
    b.SetUp = [&] { SetUp(p); };
    b.EnterSystemData = [&] { EnterSystemData(p); };
    b.ComputeDevelopment = [&] {
        // The result tables have to exist before ComputeDevelopment writes to them; once the flag
        // stands, later computations reuse them.
        if (p.ArraysReady != ground::state::ArraysAllocated) AllocateResults(p);
        return kerbo_2::ComputeHalves([&] { return ComputeDevelopment(p); }, {}, p.SegmentCount);
    };
    b.ViewPictures = [&] { ShowDevelopments(p); };
    b.ShowResults = [&] { ShowResults(p); };
    b.PrintResults = [&] { PrintResults(p); };
    b.PrintPictures = [&] { PrintPictures(p); };
    ground::RunProgramBody(p, b);
}

}  // namespace fugal_2
