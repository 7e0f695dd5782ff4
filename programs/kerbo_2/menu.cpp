/*
 * Binds this program's title, pi and routines to the shared cut menu, which calls them back
 * through RunCutMenu. The callbacks hold p by reference, so each one sees the values that earlier
 * choices left there.
 */
#include "kerbo_2/cutmenu.h"
#include "kerbo_2/kerbo_2.h"

namespace kerbo_2 {

void ClearProgramData(Program& p) {
    p = Program{};
    ClearSharedBlock();
}

void MainMenu(Program& p) {
    const CutMenu menu{"       Anschnittes rund/konisch  (2teilig)",
                       3.1415926f,
                       "lenkpult",
                       [&] { ClearProgramData(p); },
                       [&] { EnterSystemData(p); },
                       [&] {
                           // The computation takes the mean diameters, while the result pages show
                           // the outside ones as typed.
                           return ComputeDevelopment(p.Xc, p.Yc, p.Zc, p.Mean.D1, p.Mean.D2, p.L, p.MeanDZ, p.BETA,
                                                     p.ALPHA, p.T, p.PI, p.Results, p.Display);
                       },
                       [&] { ShowResults(p); },
                       [&] { PrintResults(p); },
                       [&] { PrintPictures(p.Display, p.Results, p.Print, p.Yc == 0); }};
    RunCutMenu(p, menu);
}

}  // namespace kerbo_2
