// Headings and prompts of the listings of the two-half programs.
#pragma once

#include <cstdint>

namespace kerbo_2 {

// The heading line of a result page of half N, with the rule below it.
void ShowSegmentHeader(int16_t N);
// The framed printer prompt; waits for a key and leaves the screen cleared.
void WaitForPrinter();

}  // namespace kerbo_2
