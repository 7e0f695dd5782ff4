// The checks of the system-data form, on the values as entered (outside sizes, the angle in
// radians), apart from the screen so that the computation's tests can ask them too.
#pragma once

#include <cstdint>

#include "kerbo_5/kerbo_5.h"

namespace kerbo_5 {

// The fields of the form, in their order.
enum Field : int16_t {
    FieldLS,
    FieldA,
    FieldB,
    FieldD2,
    FieldT,
    FieldD1,
    FieldAlpha,
    FieldHU,
    FieldHO,
    FieldVS,
    FieldCount
};

struct Refusal {
    bool refused = false;
    const char* message = nullptr;  // beside the field Reopen, or none
    int16_t Reopen = 0;             // the field that opens next
};

// The check of field f left with Down or Enter, on the values stored so far.
Refusal CheckSystemField(const Program& p, int16_t f);

// The largest sheet thickness the entered sizes leave room for: thicker leaves a mean size of 0.
float ThicknessLimit(const Program& p);

// The values the computation works with, from the entered ones: the thickness s off A, B and D2,
// half of it off HU and HO.
void TakeOffThickness(Program& p, double s);

}  // namespace kerbo_5
