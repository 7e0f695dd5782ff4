/*
 * Measures the strips between two facing space curves as lengths and angles. StripTriangleData
 * first fills tables of difference vectors and reads the lengths off them. The angles come last,
 * because AngleBetween needs the edge and generator vectors of the same strip.
 */
#include "kerbo_2/strip_triangles.h"

#include "kerbo_2/vector.h"
#include "runtime.h"

namespace kerbo_2 {

namespace {

struct Vectors {
    SpacePoints v;
    explicit Vectors(int last) : v(last) {}
    void set(int k, const SpacePoints& to, int kt, const SpacePoints& from, int kf) {
        v.x(k) = to.x(kt) - from.x(kf);
        v.y(k) = to.y(kt) - from.y(kf);
        v.z(k) = to.z(kt) - from.z(kf);
    }
    void copy(int k, int from) {
        v.x(k) = v.x(from);
        v.y(k) = v.y(from);
        v.z(k) = v.z(from);
    }
    float length(int k) const { return pc::fsqrt(v.x(k) * v.x(k) + v.y(k) * v.y(k) + v.z(k) * v.z(k)); }
};

// VectorAngle gives degrees; the result here is in radians, so 90 becomes PI / 2.
float AngleBetween(const Vectors& a, int ka, const Vectors& b, int kb, float PI) {
    float w;
    VectorAngle(a.v.x(ka), a.v.y(ka), a.v.z(ka), b.v.x(kb), b.v.y(kb), b.v.z(kb), w, PI);
    return PI * w / 180;
}

}  // namespace

void StripTriangleData(int16_t n, float PI, RealTable& EdgeA, float& EdgeB, RealTable& AngA, RealTable& AngB,
                       const SpacePoints& Cut, const SpacePoints& Rim, RealTable& Rays) {
    Vectors G(n + 10), DG(n + 10), EA(n + 10), EB(n + 10);
    for (int k = 0; k <= n; ++k) {
        G.set(k, Rim, k, Cut, k);
        // Generators take the even places and diagonals the odd ones: n = 48 fills Rays(0) to
        // Rays(96).
        Rays(2 * k) = G.length(k);
    }
    for (int k = 0; k < n; ++k) {
        DG.set(k, Rim, k + 1, Cut, k);
        Rays(2 * k + 1) = DG.length(k);
    }
    for (int k = 0; k < n; ++k) {
        EA.set(k, Cut, k + 1, Cut, k);
        EdgeA(k) = EA.length(k);
    }
    EA.copy(n, 0);
    EdgeA(n) = EdgeA(0);
    for (int k = 0; k < n; ++k) EB.set(k, Rim, k + 1, Rim, k);
    EB.copy(n, 0);
    // Edge 1 alone gives the rim length; no other edge is compared with it.
    EdgeB = EB.length(1);
    for (int j = 0; j < n; ++j) {
        AngA(j) = AngleBetween(EA, j, G, j, PI);
        AngB(j) = AngleBetween(EB, j, G, j, PI);
    }
}

}  // namespace kerbo_2
