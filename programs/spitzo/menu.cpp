// The program body: the menu texts and the hooks of the six choices.
#include "kerbo_1/ground/programbody.h"
#include "kerbo_2/halvesmenu.h"
#include "spitzo/spitzo.h"

namespace spitzo {

// Assigning a new Program also drops the form texts and the way back into a page. The shared block
// is not part of p and needs its own call.
void ClearProgramData(Program& p) {
    p = Program{};
    ClearSharedBlock();
}

// The hooks hold p by reference and run inside RunProgramBody, so p must live until that returns.
void MainMenu(Program& p) {
    ground::ProgramBody b;
    kerbo_2::UseHalvesMenu(b);
    b.Title1 = kerbo_2::HalvesTitle1();
    b.Title2 = pc::cp("       konischen Rohrüberganges  (2teilig)");
    b.Pi = 3.1416f;
    b.MenuProgram = "lenkpult.exe";
    b.ClearProgramData = [&] { ClearProgramData(p); };
    b.EnterSystemData = [&] { EnterSystemData(p); };
    b.ComputeDevelopment = [&] {
        // ComputeDevelopment makes the same test and then finds the arrays ready.
        if (p.ArraysReady != ground::state::ArraysAllocated) AllocateResults(p);
        return kerbo_2::ComputeHalves([&] { return ComputeDevelopment(p, p.PI, p.Display); }, p.Notes, p.T);
    };
    b.ViewPictures = [&] { ShowDevelopments(p); };
    b.ShowResults = [&] { ShowResults(p); };
    b.PrintPictures = [&] { PrintPictures(p); };
    b.PrintResults = [&] { PrintResults(p); };
    ground::RunProgramBody(p, b);
}

}  // namespace spitzo
