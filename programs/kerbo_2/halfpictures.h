// The pictures of the conical cuts' two halves, on the screen and for the printer.
#pragma once

#include <cstdint>

#include "kerbo_2/development.h"
#include "kerbo_2/halfview.h"
#include "kerbo_2/points.h"
#include "shared.h"

namespace kerbo_2 {

constexpr int16_t LayoutMade = 99;

// The print layout: its tables made at the first printed picture after the program data were
// cleared, its origin and scales at every picture from the present computation.
struct HalfPrintState {
    int16_t LayoutReady = 0;  // LayoutMade once the tables are made
    PrintLayout Layout;
    PlanePoints PrintOutline1, PrintOutline2;
};

// What the two-half programs' pictures say and where their division numbers stand.
struct HalfPictureStyle {
    const char* ScreenTitles[2];
    const char* PrintTitles[2];
    float RimLabelDx, RimLabelDy, CutLabelDx, CutLabelDy;  // offsets of the numbers from their points
};
extern const HalfPictureStyle BranchHalves;

// Outline, division numbers, curve label, generators and diagonals of half Half from the
// outline S (points 0..N, rim first, then the cut curve backwards).
void DrawHalfFigure(const DisplayProfile& Display, const PlanePoints& S, int16_t N, int16_t Half,
                    const HalfPictureStyle& Style = BranchHalves);
// Menu choice 2: both halves, paged.
void ShowDevelopments(const DisplayProfile& Display, const TwoHalves& r, const HalfPictureStyle& Style = BranchHalves);
// Half Half in the print layout, with the equal-halves note when EqualHalves and the sheet size.
void DrawHalfForPrinter(const DisplayProfile& Display, const TwoHalves& r, HalfPrintState& s, bool EqualHalves,
                        int16_t Half, const HalfPictureStyle& Style = BranchHalves);
// Menu choice 5: the printer prompt and the first Halves halves printed.
void PrintPictures(const DisplayProfile& Display, const TwoHalves& r, HalfPrintState& s, bool EqualHalves,
                   int16_t Halves = 2, const HalfPictureStyle& Style = BranchHalves);

}  // namespace kerbo_2
