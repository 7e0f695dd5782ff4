/*
 * Measures the strips between two circles divided alike. Lines join points of equal number, and
 * each strip gets the angle between its line and the chord to the next point on either circle. The
 * angles are handed back in radians.
 */
#include <cmath>
#include <vector>

#include "kerbo_2/vector.h"
#include "spitzo/transition.h"

namespace spitzo {

namespace {
struct Vec {
    float x, y, z;
};
Vec Between(const SpacePoints& P, int from, const SpacePoints& Q, int to) {
    return {Q.x(to) - P.x(from), Q.y(to) - P.y(from), Q.z(to) - P.z(from)};
}
float Length(const Vec& v) { return pc::fsqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
float Angle(const Vec& a, const Vec& b, float PI) {
    float deg = 0;
    kerbo_2::VectorAngle(a.x, a.y, a.z, b.x, b.y, b.z, deg, PI);
    return deg * PI / 180;
}
}  // namespace

void ConeStripAngles(int16_t N, float PI, float& S1, float& S2, RealTable& Ang1, RealTable& Ang2,
                     const SpacePoints& Circle1, const SpacePoints& Circle2) {
    std::vector<Vec> g(static_cast<size_t>(N) + 1), c1(static_cast<size_t>(N)), c2(static_cast<size_t>(N));
    for (int k = 0; k <= N; ++k) g[k] = Between(Circle1, k, Circle2, k);
    for (int k = 0; k < N; ++k) {
        c1[k] = Between(Circle1, k, Circle1, k + 1);
        c2[k] = Between(Circle2, k, Circle2, k + 1);
    }
    // all chords of a circle are alike
    S1 = Length(c1.at(1));
    S2 = Length(c2.at(1));
    for (int k = 0; k < N; ++k) {
        Ang1(k) = Angle(c1[k], g[k], PI);
        Ang2(k) = Angle(c2[k], g[k], PI);
    }
}

}  // namespace spitzo
