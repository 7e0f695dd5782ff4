// The results of the last computation on the screen and on the printer.
#pragma once

#include "fugal_2/fugal_2.h"

namespace fugal_2 {

// Menu choice 3: the input page, then each half's coordinates and lengths, paged.
void ShowResults(const Program& p);
// Menu choice 4: the input and order data, then a page for each half (half 1 alone for equal
// halves).
void PrintResults(const Program& p);

}  // namespace fugal_2
