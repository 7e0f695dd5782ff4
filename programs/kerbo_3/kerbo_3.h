// Conical branch cut to fit a conical main body, developed in two halves: the program's
// variables and routines. The computation, pictures and listings are those of the round/conical
// cut, given a cone as the main body.
#pragma once

#include <cstdint>
#include <optional>

#include "development.h"
#include "intersect.h"
#include "pc.h"
#include "pictures.h"
#include "shared.h"

namespace kerbo_3 {

using pc::Bytes;

struct Program {
    DisplayProfile Display;
    float PI = 0;
    int16_t FormFeed = 0;
    Bytes InputState;    // "0" while the form is open, "77" when it was left with End
    Bytes ResultsReady;  // "99" once a computation exists

    // the main body: diameters at its foot (y = 0) and at height H, mean once the form is left
    float DK1 = 0, DK2 = 0, H = 0;
    float YH = 0;  // where the branch axis meets the main body's axis
    // the branch as entered; DZ the mean diameter once the form is left, ALPHA and BETA radians
    // after the computation
    float DZ = 0, LS = 0, BETA = 0, ALPHA = 0;
    int16_t T = 0;
    float Xc = 0, Yc = 0, Zc = 0;  // centre of the branch's small end; Zc is the offset VS
    Bytes OrderNo, Material, Thickness, Quantity;

    kerbo_2::Development Results;
    kerbo_2::HalfPrintState Print;

    // the form's own state between calls
    Bytes FieldText[10];  // DK1, DK2, H, YH, DZ, LS, VS, beta, alpha, T as number texts
    float VS = 0;
    int16_t BackToLastField = 0;
    int16_t Nav = 0;
    Bytes NrText;  // material number last typed
};

void MainMenu(Program& p);
void ClearProgramData(Program& p);

void EnterSystemData(Program& p);

// The cut of a generator with the main cone: of the two roots, the one nearest the branch's small
// end whose point lies on the cone itself (radius not below 0), not on its mirror beyond the apex.
std::optional<float> ConeEntryRoot(const kerbo_2::RootCandidates& c);

// The halves count as equal (one printed, with a note) when the small end's centre is at y = 0.
bool EqualHalves(const Program& p);

void ShowResults(Program& p);
void PrintResults(Program& p);
void PrintPictures(Program& p);

}  // namespace kerbo_3
