// The extent of a table of points, one row per point, as the transition programs measure their
// developed halves before they size the sheet.
#pragma once

#include <cstdint>

#include "kerbo_2/points.h"

namespace kerbo_5 {

// One point a row: x in column 1, y in column 2; row 0 is not used.
using PointRows = kerbo_2::PlanePoints;

// Extremes over rows 1..N; with N = 0 the minima stay 30000 and the maxima -30000.
void RowBoundingBox(const PointRows& P, int16_t N, float& MinX, float& MaxX, float& MinY, float& MaxY);

}  // namespace kerbo_5
