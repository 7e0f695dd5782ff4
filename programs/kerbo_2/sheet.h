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
// Turns the closed outline to its smallest enclosing rectangle and moves it onto the sheet corner.
// A long outline is searched on every second or fourth point unless Thin is false.
void FitSheet(PlanePoints& Poly, int16_t N, float& Area, float& BoxArea, pc::Bytes& Size, float& SheetWidth,
              float& SheetHeight, bool Thin = true);
// " 812* 404": width and height rounded, each a number text.
pc::Bytes SheetSizeText(float Width, float Height);

}  // namespace kerbo_2
