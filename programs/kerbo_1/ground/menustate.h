// What every calculation program's main menu keeps, embedded in each program's own struct.
#pragma once

#include <cstdint>

#include "pc.h"
#include "shared.h"

namespace ground {

// The input state and the results flag are texts, as the forms and menus compare them.
namespace state {
inline const pc::Bytes NoInput = pc::Bytes("77");        // no usable input
inline const pc::Bytes InputCompleted = pc::Bytes("0");  // the form was opened and not left with End
inline const pc::Bytes ResultsReady = pc::Bytes("99");   // a computation exists for the present input
// The flag ArraysReady of the programs that make their result tables once is a number.
constexpr int16_t ArraysAllocated = 99;
}  // namespace state

struct MenuState {
    DisplayProfile Display;
    float PI = 0;
    pc::Bytes InputState;    // state::NoInput or state::InputCompleted
    pc::Bytes ResultsReady;  // state::ResultsReady once a computation exists
};

}  // namespace ground
