/*
 * Measures the offset against half the diameter difference, plus a tolerance scaled to the three
 * inputs.
 */
#include "kerbo_1/offset.h"

#include <cmath>
#include <limits>

namespace kerbo_1 {

bool OffsetBeyondLimit(float VS, float D1, float D2) {
    const float rounding = std::numeric_limits<float>::epsilon() * (std::fabs(D1) + std::fabs(D2) + std::fabs(VS));
    return std::fabs(VS) > (D1 - D2) / 2 + rounding;
}

}  // namespace kerbo_1
