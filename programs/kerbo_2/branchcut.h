// The data the conical cuts have alike: everything but the main body and the form's field texts.
// Each program's own struct adds those to it.
#pragma once

#include <cstdint>

#include "kerbo_1/ground/menustate.h"
#include "kerbo_1/ground/orderdata.h"
#include "kerbo_2/development.h"
#include "kerbo_2/halfpictures.h"
#include "pc.h"
#include "shared.h"

namespace kerbo_2 {

// InputState is "0" while the form is open, "77" when it was left with End; nothing else keeps it.
struct BranchCut : ground::MenuState, ground::OrderData {
    // the branch as entered, ALPHA and BETA radians after the computation
    float LS = 0, BETA = 0, ALPHA = 0;
    // the branch's diameter as typed, and less the sheet thickness as the computation takes it
    float OutsideDZ = 0, MeanDZ = 0;
    int16_t T = 0;
    float Xc = 0, Yc = 0, Zc = 0;  // centre of the branch's small end; Zc is the offset VS

    Development Results;
    HalfPrintState Print;

    // the form's own state between calls
    float VS = 0;
    int16_t BackToLastField = 0;
};

}  // namespace kerbo_2
