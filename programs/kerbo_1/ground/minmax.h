// The least and the greatest value of a result table, for the scale of a picture.
#pragma once

#include <array>

namespace ground {

// Looks at points 0 to n. The bounds start at 30000 and -30000, as the pictures expect: a table
// whose values all lie beyond one of them gives that bound.
void MinMax(const std::array<float, 121>& table, int n, float& Min, float& Max);

}  // namespace ground
