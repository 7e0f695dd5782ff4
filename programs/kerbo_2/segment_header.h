// The heading of the result pages of the two-half programs.
#pragma once

#include <cstdint>

namespace kerbo_2 {

// The heading line of a result page of half N, with the rule below it.
void ShowSegmentHeader(int16_t N);

}  // namespace kerbo_2
