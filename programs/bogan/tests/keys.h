// Key scripts for the headless runs of the elbow segment program.
#pragma once

#include "headless.h"
#include "keyscript.h"
#include "pc.h"

namespace bogan_test {

using pc::Bytes;
namespace key = pc::key;

using keyscript::Times;

// Replaces a numeric or text field's contents and leaves it with Enter.
inline Bytes entry(const char* text) { return key::Home + pc::cp(text) + key::Enter; }

// The six segment fields with their presets, then the order data as they stand.
inline Bytes presetsThroughOrderData() { return Times(6 + 4, key::Enter); }

// Rows of the segment form.
constexpr int RowD = 6, RowR = 8, RowN = 10, RowBeta = 12, RowAlpha = 14, RowT = 16;

}  // namespace bogan_test
