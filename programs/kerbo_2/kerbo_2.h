// Conical branch cut to fit a round main pipe, developed in two halves: the program's variables
// and routines.
#pragma once

#include <cstdint>

#include "kerbo_2/branchcut.h"
#include "pc.h"

namespace kerbo_2 {

using pc::Bytes;

// The main body's diameters at its two ends.
struct Sizes {
    float D1 = 0, D2 = 0;
};

struct Program : BranchCut {
    // the main body: D2 = D1, L = 10000; the diameters as typed, and less the sheet thickness as
    // the computation takes them
    Sizes Outside, Mean;
    float L = 0;
    Bytes FieldText[7];  // D1, DZ, LS, VS, beta, alpha, T as number texts
};

void MainMenu(Program& p);
void ClearProgramData(Program& p);

void EnterSystemData(Program& p);

void ShowResults(Program& p);
void PrintResults(Program& p);

}  // namespace kerbo_2
