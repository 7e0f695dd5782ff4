// The strips of a branch surface between its cut curve and its rim, measured in space.
#pragma once

#include <cstdint>

#include "kerbo_2/points.h"

namespace kerbo_2 {

// Cut and Rim: points 0..n, point k of one facing point k of the other. Writes
// Rays(2k) = |generator k|, Rays(2k+1) = |Cut(k) -> Rim(k+1)|, EdgeA(k) = |Cut(k) -> Cut(k+1)|
// (EdgeA(n) = EdgeA(0)), EdgeB = |Rim(1) -> Rim(2)|, and the angles (radians) of the cut edge
// and of the rim edge of strip j against its generator Cut(j) -> Rim(j).
void StripTriangleData(int16_t n, float PI, RealTable& EdgeA, float& EdgeB, RealTable& AngA, RealTable& AngB,
                       const SpacePoints& Cut, const SpacePoints& Rim, RealTable& Rays);

}  // namespace kerbo_2
