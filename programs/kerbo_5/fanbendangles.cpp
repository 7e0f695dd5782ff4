#include "kerbo_5/fanbendangles.h"

#include "kerbo_2/vector.h"

namespace kerbo_5 {

void FanBendAngles(const kerbo_2::SpacePoints& Normals, std::span<const int16_t, 5> First,
                   std::span<const int16_t, 5> Last, std::array<kerbo_2::RealTable, 5>& Bend, float PI) {
    const kerbo_2::SpacePoints& n = Normals;
    for (int k = 1; k <= 4; ++k) {
        for (int r = First[k]; r <= Last[k]; ++r) {
            const int j = (k - 1) + r;
            // Both normals must go the same way round, or a bend past 90 degrees could not be told
            // from its supplement. The side face before the first ray of fans 2 to 4 was taken
            // from the corner before, along the side into this corner: that normal is turned.
            const float s = (k > 1 && r == First[k]) ? -1.0f : 1.0f;
            kerbo_2::VectorAngle(s * n.x(j), s * n.y(j), s * n.z(j), n.x(j + 1), n.y(j + 1), n.z(j + 1),
                                 Bend[k](r - First[k]), PI);
        }
    }
}

}  // namespace kerbo_5
