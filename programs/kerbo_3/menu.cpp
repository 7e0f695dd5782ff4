/*
 * Hands the texts, the value of pi and the steps of this cut to the shared menu, which calls them
 * back. The callbacks hold p by reference, so input, computation and printouts all work on the
 * same Program.
 */
#include "kerbo_2/cutmenu.h"
#include "kerbo_3/kerbo_3.h"

namespace kerbo_3 {

void ClearProgramData(Program& p) {
    p = Program{};
    ClearSharedBlock();
}

void MainMenu(Program& p) {
    const kerbo_2::CutMenu menu{"  Anschnittes konisch/konisch(rund)  (2teilig)",
                                3.1416f,
                                "lenkpult.exe",
                                [&] { ClearProgramData(p); },
                                [&] { EnterSystemData(p); },
                                [&] {
                                    // The mean diameters go in, not the typed ones, and
                                    // ConeEntryRoot picks the root that fits a conical main body.
                                    return kerbo_2::ComputeDevelopment(p.Xc, p.Yc, p.Zc, p.Mean.DK1, p.Mean.DK2, p.H,
                                                                       p.MeanDZ, p.BETA, p.ALPHA, p.T, p.PI, p.Results,
                                                                       p.Display, ConeEntryRoot);
                                },
                                [&] { ShowResults(p); },
                                [&] { PrintResults(p); },
                                [&] { PrintPictures(p); }};
    kerbo_2::RunCutMenu(p, menu);
}

}  // namespace kerbo_3
