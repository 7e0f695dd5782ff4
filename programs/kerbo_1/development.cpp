#include <cfloat>
#include <cmath>

#include "kerbo_1/kerbo_1.h"

namespace kerbo_1 {

namespace {

// Root of R^2 - q^2 where |q| <= R in exact arithmetic: a radicand below zero only by the rounding
// of single precision (a few units in the last place of R^2) is taken as 0; a clearly negative one
// is the run-time error of the root.
float RootOfRadicand(float x, float RR) {
    if (x < 0 && -x <= 4 * FLT_EPSILON * RR) return 0;
    return pc::fsqrt(x);
}

}  // namespace

void ComputeDevelopment(Program& p) {
    const float Pi = 3.1415926f;
    const float s = pc::numValue(p.Thickness);
    p.D2 = p.D2 - s;
    p.D1 = p.D1 - s;
    const float R = p.D1 / 2;
    const float r = p.D2 / 2;
    p.U2 = pc::checked(p.D2 * Pi);

    const int n = static_cast<int>(p.T);
    if (n < 4 || n > TableLast) pc::raise(pc::ErrSubscript);
    const float dphi = pc::fdiv(2, p.T) * Pi;
    const float ta = pc::ftan(p.ALPHA);
    const float ca = std::cos(p.ALPHA);
    const float RR = R * R;
    const float h0 = RootOfRadicand(RR - p.VS * p.VS, RR);
    p.A = pc::checked(h0 * ta + pc::fdiv(r, ca));
    const float B = pc::checked(p.LS - pc::fdiv(h0, ca) - r * ta);

    for (int i = 0; i <= n; ++i) {
        const float phi = dphi * static_cast<float>(i);
        const float E = (std::sin(phi) + 1) * r * ta;
        const float q = r * std::cos(phi) + p.VS;
        const float C = pc::fdiv(h0 - RootOfRadicand(RR - q * q, RR), ca);
        p.Y[i] = pc::checked(C + B + E);
        p.X[i] = pc::checked(r * dphi * static_cast<float>(i));
    }

    // the development starts and ends at the generator of 270 degrees
    const int quarter = n / 4;
    for (int i = 0; i <= quarter; ++i) p.Y2[i] = p.Y[3 * n / 4 + i];
    for (int i = quarter + 1; i <= n; ++i) p.Y2[i] = p.Y[i - quarter];

    float Min = 0, Max = 0;
    ground::MinMax(p.Y2, n, Min, Max);
    const float W = p.X[n];
    const float H = Max;
    p.SheetSize = pc::numText(static_cast<float>(pc::roundHalfEven(W))) + "*" +
                  pc::numText(static_cast<float>(pc::roundHalfEven(H)));

    const DisplayProfile& d = p.Display;
    p.SX = pc::fdiv(d.BoxWidth, W);
    p.SY = pc::fdiv(d.BoxHeight, H);
    if (p.SY * d.PixelAspect <= p.SX) p.SX = p.SY * d.PixelAspect;
    if (p.SY * d.PixelAspect > p.SX) p.SY = pc::fdiv(p.SX, d.PixelAspect);
    for (int i = 0; i <= n; ++i) {
        p.Xs[i] = pc::checked(p.X[i] * p.SX + d.BoxLeft);
        p.Ys[i] = pc::checked(p.Y2[i] * p.SY + d.BoxTop);
    }
}

}  // namespace kerbo_1
