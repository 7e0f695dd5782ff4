// The program body: the six-choice menu over the transition's form, computation, pictures and
// listings.
#include "fugal_1/fugal_1.h"
#include "fugal_1/pictures.h"
#include "fugal_1/results.h"
#include "kerbo_1/ground/programbody.h"
#include "kerbo_2/halvesmenu.h"

namespace fugal_1 {

void MainMenu(Program& p) {
    ground::ProgramBody b;
    kerbo_2::UseHalvesMenu(b);
    b.Title1 = kerbo_2::HalvesTitle1();
    b.Title2 = pc::cp("  Ubergangssegmentes `rund auf eckig'  (2teilig)");
    b.Pi = 3.1416f;
    b.MenuProgram = "lenkpult.exe";
    // The callbacks hold p by reference, so replacing the whole Program here gives the other menu
    // choices the new data as well.
    b.ClearProgramData = [&] {
        p = Program{};
        ClearSharedBlock();
    };
    b.EnterSystemData = [&] { EnterSystemData(p); };
    b.ComputeDevelopment = [&] {
        // Arrays that are already allocated are used again by a second computation.
        if (p.ArraysReady != ground::state::ArraysAllocated) AllocateResults(p);
        // N counts the outline points of one half: four rectangle corners and T/2 + 1 circle
        // points, so T = 24 gives 17.
        p.N = pc::cint(p.T / 2.0 + 5);
        ComputeDevelopment(p);
        return true;
    };
    b.ViewPictures = [&] { ShowDevelopments(p); };
    b.ShowResults = [&] { ShowResults(p); };
    b.PrintPictures = [&] { PrintPictures(p); };
    b.PrintResults = [&] { PrintResults(p); };
    ground::RunProgramBody(p, b);
}

}  // namespace fugal_1
