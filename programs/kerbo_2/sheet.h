// Halves of a developed curve and the fitting of a closed half outline to the smallest sheet.
// N is always the index of the last point of a table, not a count.
#pragma once

#include <cstdint>

#include "kerbo_2/points.h"
#include "runtime.h"

namespace kerbo_2 {

// Half 1 gets points 0..N/2, half 2 points N/2..N (both hold the middle point). False for an odd
// N, which cannot be halved; nothing is written then.
[[nodiscard]] bool SplitIntoHalves(const PlanePoints& Src, int16_t N, int16_t& HalfLast, HalfTable& XH, HalfTable& YH);
// Points 0..N turned about (Cx, Cy) by minus Angle (radians); Dst may be Src.
void RotatePolygon(const PlanePoints& Src, int16_t N, float Cx, float Cy, float Angle, PlanePoints& Dst);
// Area inside the closed outline 0..N.
void PolygonArea(const PlanePoints& Poly, int16_t N, float& Area);
// Extreme coordinates over points 1..N (point 0 of a closed outline is point N again).
void BoundingBox(const PlanePoints& P, int16_t N, float& MinX, float& MaxX, float& MinY, float& MaxY);
// Mean of points 0..N-1.
void MeanPoint(const PlanePoints& P, int16_t N, float& Cx, float& Cy);
// Turns the closed outline 0..N to its smallest enclosing rectangle and moves it onto the sheet
// corner. The first turn is that of a long outline's every second or fourth point (every point
// when Thin is false); another takes its place only when the box of every point is strictly
// smaller. Area is the outline's, BoxArea and the sheet size those of its box.
void FitSheet(PlanePoints& Poly, int16_t N, float& Area, float& BoxArea, pc::Bytes& Size, float& SheetWidth,
              float& SheetHeight, bool Thin = true);
// The same for an outline of division points 0..N whose piece has more points: Piece, closed
// over 0..PieceLast, holds every developed point. The turns are judged on the piece, which is
// turned and moved with the outline and sized as the sheet; Area stays the outline's.
void FitSheet(PlanePoints& Poly, int16_t N, PlanePoints& Piece, int16_t PieceLast, float& Area, float& BoxArea,
              pc::Bytes& Size, float& SheetWidth, float& SheetHeight, bool Thin = true);
// " 812* 404": width and height rounded, each a number text.
pc::Bytes SheetSizeText(float Width, float Height);

}  // namespace kerbo_2
