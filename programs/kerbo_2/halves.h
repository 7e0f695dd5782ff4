// The two halves of a development on their sheets: each half joined into a closed outline, the
// one pair of screen scales for both, and the fitted outline back in the half tables.
#pragma once

#include <cstdint>

#include "kerbo_2/points.h"
#include "shared.h"

namespace kerbo_2 {

// The closed outline of half h: the outer chain 0..M, the inner chain back from M to 0, and the
// outer chain's first point again as point 2M + 2.
void JoinHalfOutline(const HalfTable& OuterX, const HalfTable& OuterY, const HalfTable& InnerX, const HalfTable& InnerY,
                     int16_t h, int16_t M, PlanePoints& Outline);
// The outline's points (moved onto the sheet) back into half h of the chains.
void SplitHalfOutline(const PlanePoints& Outline, int16_t h, int16_t M, HalfTable& OuterX, HalfTable& OuterY,
                      HalfTable& InnerX, HalfTable& InnerY);
// One pair of scales for both halves, from the larger of the two widths and of the two heights,
// kept in the display's pixel aspect.
void HalfScales(const DisplayProfile& Display, float W1, float H1, float W2, float H2, float& SX, float& SY);
// Screen pixels of the points 0..N, in the drawing area.
void ToScreen(const PlanePoints& Outline, int16_t N, float SX, float SY, const DisplayProfile& Display,
              PlanePoints& Screen);

}  // namespace kerbo_2
