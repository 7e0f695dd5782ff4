// The pictures of the two developed halves, on the screen and for the printer.
#pragma once

#include <cstdint>

#include "fugal_2/fugal_2.h"

namespace fugal_2 {

// Outline, letters and numbers, rays and diagonals of half Half from the outline S (points 0..N:
// rectangle 2 first, then rectangle 1 backwards).
void DrawHalfFigure(const DisplayProfile& Display, const PlanePoints& S, int16_t N, int16_t Half);
// Menu choice 2: both halves, paged.
void ShowDevelopments(Program& p);
// Half Half in the print layout of the latest computation, with its note and sheet size.
void DrawHalfForPrinter(Program& p, int16_t Half);
// Menu choice 5: the printer prompt, then both halves printed, or half 1 alone for equal halves.
void PrintPictures(Program& p);

}  // namespace fugal_2
