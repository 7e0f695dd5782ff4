// The data the conical cuts have alike: everything but the main body and the form's field texts.
// Each program's own struct adds those to it.
#pragma once

#include <cstdint>

#include "kerbo_1/orderdata.h"
#include "kerbo_2/development.h"
#include "pc.h"
#include "kerbo_2/pictures.h"
#include "shared.h"

namespace kerbo_2 {

struct BranchCut : OrderData {
    DisplayProfile Display;
    float PI = 0;
    int16_t FormFeed = 0;
    pc::Bytes InputState;    // "0" while the form is open, "77" when it was left with End
    pc::Bytes ResultsReady;  // "99" once a computation exists

    // the branch as entered; DZ the mean diameter once the form is left, ALPHA and BETA radians
    // after the computation
    float DZ = 0, LS = 0, BETA = 0, ALPHA = 0;
    int16_t T = 0;
    float Xc = 0, Yc = 0, Zc = 0;  // centre of the branch's small end; Zc is the offset VS

    Development Results;
    HalfPrintState Print;

    // the form's own state between calls
    float VS = 0;
    int16_t BackToLastField = 0;
    int16_t Nav = 0;
};

}  // namespace kerbo_2
