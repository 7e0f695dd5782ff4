// The bend about each ray of the four corner fans of a transition, from the normals of its flat
// faces in their order round the surface, as kerbo_5 and fugal_1 take them.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "kerbo_2/points.h"

namespace kerbo_5 {

// Normals(j) is the normal of the face between the vectors j and j + 1 leaving the corners round
// the surface; ray r of fan k (First(k)..Last(k)) lies between the faces k - 1 + r and k + r.
// Bend(k)(r - First(k)) gets the bend about it in degrees, in the caller's pi: 0 where the two
// faces lie in one plane, up to 180 where one is folded back onto the other.
void FanBendAngles(const kerbo_2::SpacePoints& Normals, std::span<const int16_t, 5> First,
                   std::span<const int16_t, 5> Last, std::array<kerbo_2::RealTable, 5>& Bend, float PI);

}  // namespace kerbo_5
