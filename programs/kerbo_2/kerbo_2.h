// Conical branch cut to fit a round main pipe, developed in two halves: the program's variables
// and routines.
#pragma once

#include <cstdint>

#include "kerbo_2/branchcut.h"
#include "pc.h"

namespace kerbo_2 {

using pc::Bytes;

struct Program : BranchCut {
    // the main body: D2 = D1, L = 10000; D1 and D2 mean diameters once the form is left
    float D1 = 0, D2 = 0, L = 0;
    Bytes FieldText[7];  // D1, DZ, LS, VS, beta, alpha, T as number texts
};

void MainMenu(Program& p);
void ClearProgramData(Program& p);

void EnterSystemData(Program& p);

void ShowResults(Program& p);
void PrintResults(Program& p);

}  // namespace kerbo_2
