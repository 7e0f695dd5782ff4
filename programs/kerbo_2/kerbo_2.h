// Conical branch cut to fit a round main pipe, developed in two halves: the program's variables
// and routines.
#pragma once

#include <cstdint>

#include "development.h"
#include "pc.h"
#include "pictures.h"
#include "shared.h"

namespace kerbo_2 {

using pc::Bytes;

struct Program {
    DisplayProfile Display;
    float PI = 0;
    int16_t FormFeed = 0;
    Bytes InputState;    // "0" while the form is open, "77" when it was left with End
    Bytes ResultsReady;  // "99" once a computation exists

    // system data as entered; D1, D2 and DZ hold mean diameters once the form is left, ALPHA and
    // BETA radians after the computation
    float D1 = 0, DZ = 0, LS = 0, BETA = 0, ALPHA = 0;
    int16_t T = 0;
    float D2 = 0, L = 0;     // the main body: D2 = D1, L = 10000
    float Xc = 0, Yc = 0, Zc = 0;  // centre of the branch's small end; Zc is the offset VS
    Bytes OrderNo, Material, Thickness, Quantity;

    Development Results;
    HalfPrintState Print;

    // the form's own state between calls
    Bytes FieldText[7];  // D1, DZ, LS, VS, beta, alpha, T as number texts
    float VS = 0;
    int16_t BackToLastField = 0;
    int16_t Nav = 0;
    Bytes NrText;  // material number last typed
};

void MainMenu(Program& p);
void ClearProgramData(Program& p);

void EnterSystemData(Program& p);

void ShowResults(Program& p);
void PrintResults(Program& p);

}  // namespace kerbo_2
