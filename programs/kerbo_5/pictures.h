// The pictures of the two developed halves, on the screen and for the printer.
#pragma once

#include <cstdint>

#include "kerbo_5/kerbo_5.h"

namespace kerbo_5 {

// The outline of half Half at the positions P (points 1..OutlineCount): corners, socket arc, the
// rays of both fans, corner numbers and socket letters.
void DrawHalfFigure(const Program& p, const PlanePoints& P, int16_t Half);
// Menu choice 2: both halves, paged.
void ShowDevelopments(const Program& p);
// Half Half in the print layout, with its numbered foot cut curve, the equal-halves note and its
// sheet size.
void DrawHalfForPrinter(const Program& p, int16_t Half);
// Menu choice 5: the printer prompt, then the upper half, and the lower one unless they are equal.
void PrintPictures(const Program& p);

}  // namespace kerbo_5
