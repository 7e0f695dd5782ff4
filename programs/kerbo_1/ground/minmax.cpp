/*
 * One pass keeps the running extremes; n may be at most 120, the table's last index.
 */
#include "kerbo_1/ground/minmax.h"

namespace ground {

void MinMax(const std::array<float, 121>& table, int n, float& Min, float& Max) {
    Min = 30000;
    Max = -30000;
    for (int i = 0; i <= n; ++i) {
        if (table[i] < Min) Min = table[i];
        if (table[i] > Max) Max = table[i];
    }
}

}  // namespace ground
