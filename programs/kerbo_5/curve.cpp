#include <cmath>

#include "kerbo_2/vector.h"
#include "kerbo_5/kerbo_5.h"

namespace kerbo_5 {

int16_t CurveSteps(float D1, float B, float PI) {
    const float R1 = D1 / 2;
    const float w = pc::fsqrt(R1 * R1 - (B / 2) * (B / 2));
    const float c = w == 0 ? PI / 2 : std::atan(B / (2 * w));
    // about one step per 55 mm of pipe arc, an even number, and a curve of at least one middle
    int16_t n = pc::cint(pc::intPart(D1 * c / 55));
    if (n % 2 != 0) ++n;
    if (n < 2) n = 2;
    return n;
}

void CurvePoints(float VS, float D1, float Lean, int16_t n, float Low, float High, float HighLateral, RealTable& U,
                 RealTable& V) {
    const float p = 3.1415926f;
    const float phi = p / 2 - Lean;
    const float lo = Low, hi = High;
    const float R = D1 / 2;
    const float lowLateral = pc::fsqrt(R * R - lo * lo);
    // The arc over the pipe from the lower end's angle to the higher end's. The ends' across
    // positions carry their sides, so an arc that stays on one side of the crown is right too.
    const float psi1 = std::atan2(lo, lowLateral);
    const float psi2 = std::atan2(hi, HighLateral);
    const float step = pc::fdiv(psi2 - psi1, static_cast<float>(n));
    const float s = std::sin(phi);
    if (!(s > 0)) pc::raise(pc::ErrDivisionByZero);
    RealTable a(n), b(n);
    for (int k = 0; k <= n; ++k) {
        const float t = static_cast<float>(k) * step + psi1;
        a(k) = lowLateral - std::cos(t) * R;
        b(k) = (std::sin(t) * R - lo) / s;  // the height taken onto the leaning face
    }
    // turned so that the straight edge from the first to the last point is the U axis
    const float rho = std::atan2((hi - lo) / s, lowLateral - HighLateral);
    for (int k = 0; k <= n; ++k) {
        float b2 = 0, a2 = 0, z2 = 0;
        kerbo_2::RotatePoint(b(k), a(k), 0, 0, rho, b2, a2, z2);
        a(k) = a2;
        b(k) = b2;
    }
    U = RealTable(n);
    V = RealTable(n);
    for (int k = 0; k <= n; ++k) {
        if (VS < 0) {
            V(k) = b(n - k);
            U(k) = a(n) - a(n - k);
        } else {
            V(k) = b(k);
            U(k) = a(k);
        }
    }
}

}  // namespace kerbo_5
