// The two developed halves on the graphics screen, paged, and on the printer.
#pragma once

#include <cstdint>

#include "fugal_1/fugal_1.h"

namespace fugal_1 {

// Outline, corner numbers, circle, rays and letters of half Half, from its points in X and Y.
void DrawHalf(const Program& p, const HalfTable& X, const HalfTable& Y, int16_t Half);
// Menu choice 2: half 1, then half 2, with W, Z and H.
void ShowDevelopments(const Program& p);
// Half Half in the print layout of the present scale, with the equal-halves note and its sheet.
void DrawHalfForPrinter(Program& p, int16_t Half);
// Menu choice 5: the printer prompt, then one picture, or two when the halves differ.
void PrintPictures(Program& p);

}  // namespace fugal_1
