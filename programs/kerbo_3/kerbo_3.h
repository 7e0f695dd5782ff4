// Conical branch cut to fit a conical main body, developed in two halves: the program's
// variables and routines. The computation, pictures and listings are those of the round/conical
// cut, given a cone as the main body.
#pragma once

#include <cstdint>
#include <optional>

#include "kerbo_2/branchcut.h"
#include "kerbo_2/intersect.h"
#include "pc.h"

namespace kerbo_3 {

using pc::Bytes;

// The main body's diameters at its foot (y = 0) and at height H.
struct Sizes {
    float DK1 = 0, DK2 = 0;
};

struct Program : kerbo_2::BranchCut {
    // the main body: its diameters as typed, and less the sheet thickness as the computation
    // takes them
    Sizes Outside, Mean;
    float H = 0;
    float YH = 0;  // where the branch axis meets the main body's axis
    Bytes FieldText[10];  // DK1, DK2, H, YH, DZ, LS, VS, beta, alpha, T as number texts
};

void MainMenu(Program& p);
void ClearProgramData(Program& p);

void EnterSystemData(Program& p);

// The cut of a generator with the main cone: of the roots ahead of the branch's small end, the
// first met whose point lies on the cone itself (radius not below 0), not on its mirror beyond
// the apex. None for a small end inside the main body.
std::optional<float> ConeEntryRoot(const kerbo_2::RootCandidates& c);

// The halves count as equal (one printed, with a note) when the small end's centre is at y = 0.
bool EqualHalves(const Program& p);

void ShowResults(Program& p);
void PrintResults(Program& p);
void PrintPictures(Program& p);

}  // namespace kerbo_3
