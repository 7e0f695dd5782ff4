// The results of the transition cut on the screen and on the printer.
#pragma once

#include "kerbo_5/kerbo_5.h"

namespace kerbo_5 {

// Menu choice 3: the input page, then for each half its coordinates, curve points, edges and
// rays, and bend angles, each section paged and closed by W, Z or H.
void ShowResults(const Program& p);
// Menu choice 4: the input page, then the pages of each half; one half when they are equal.
void PrintResults(const Program& p);

}  // namespace kerbo_5
