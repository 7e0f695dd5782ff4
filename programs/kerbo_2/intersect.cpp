#include "kerbo_2/intersect.h"

#include <cmath>

#include "kerbo_2/vector.h"
#include "runtime.h"

namespace kerbo_2 {

void SolveQuadratic(float a, float b, float c, float& RootCount, float& X1, float& X2) {
    X1 = 0;
    X2 = 0;
    if (a == 0 && b == 0) {
        RootCount = 0;
        return;
    }
    if (a == 0) {
        RootCount = 1;
        X1 = pc::fdiv(-c, b);
        X2 = X1;
        return;
    }
    float D = pc::checked(b * b - a * c * 4);
    const float p = pc::fdiv(-b, a * 2);
    float q = pc::fdiv(std::sqrt(std::fabs(D)), a * 2);
    // a q that vanishes against p is a double root (the sum taken wider than single)
    if (double(p) + double(q) == double(p)) {
        D = 0;
        q = 0;
    }
    if (D < 0) {
        X1 = p;
        X2 = q;
        RootCount = -2;
    } else if (D == 0) {
        X1 = p;
        X2 = p;
        RootCount = 1;
    } else {
        // p + q and p - q, the one of larger magnitude taken directly and the other from the
        // product of the roots, c / a: the difference of two near values loses the smaller root
        if (b < 0) {
            X1 = p + q;
            X2 = pc::fdiv(c, a * X1);
        } else {
            X2 = p - q;
            X1 = pc::fdiv(c, a * X2);
        }
        RootCount = 2;
    }
}

void LineAxisClosest(float Px, float Py, float Pz, float Qx, float Qy, float Qz, float& dx, float& dy, float& dz,
                     float& Cx, float& Cy, float& Cz, float& Dist) {
    dx = Qx - Px;
    dy = Qy - Py;
    dz = Qz - Pz;
    const float ux = 0, uy = 1000, uz = 0;
    float uu, Pu, Pd, ud, dd;
    DotProduct(ux, uy, uz, ux, uy, uz, uu);
    DotProduct(Px, Py, Pz, ux, uy, uz, Pu);
    DotProduct(Px, Py, Pz, dx, dy, dz, Pd);
    DotProduct(ux, uy, uz, dx, dy, dz, ud);
    DotProduct(dx, dy, dz, dx, dy, dz, dd);
    // s and w: the closest pair P + s d on the line and w u on the axis
    const float s = pc::fdiv(Pd - Pu * ud / uu, ud * ud / uu - dd);
    const float w = (s * ud + Pu) / uu;
    const float vx = Px + s * dx - w * ux, vy = Py + s * dy - w * uy, vz = Pz + s * dz - w * uz;
    Dist = pc::fsqrt(vx * vx + vy * vy + vz * vz);
    Cx = pc::checked(Px + s * dx);
    Cy = pc::checked(Py + s * dy);
    Cz = pc::checked(Pz + s * dz);
}

namespace {

// +1 when P lies ahead of C along the line's direction d, -1 when behind; P at C itself (no
// horizontal distance between them) is the division by zero of the slope towards P.
float SideOfP(float Px, float Pz, float Cx, float Cz, float dx, float dz) {
    if (Px == Cx && Pz == Cz) pc::raise(pc::ErrDivisionByZero);
    return (Px - Cx) * dx + (Pz - Cz) * dz > 0 ? 1.0f : -1.0f;
}

}  // namespace

void LineAxisSetup(float Px, float Py, float Pz, float Qx, float Qy, float Qz, float& dx, float& dy, float& dz,
                   float& Cx, float& Cy, float& Cz, float& m, float& Dist) {
    LineAxisClosest(Px, Py, Pz, Qx, Qy, Qz, dx, dy, dz, Cx, Cy, Cz, Dist);
    // The rise (Py - Cy) over the horizontal distance from C to P, taken from the direction: when
    // P lies near C horizontally, the rounding of C would dominate the difference of the two.
    m = SideOfP(Px, Pz, Cx, Cz, dx, dz) * pc::fdiv(dy, pc::fsqrt(dx * dx + dz * dz));
}

std::optional<float> LargestRootNotAboveR1(const RootCandidates& c) {
    float t = 0;
    if (c.X1 <= c.R1) t = c.X1;
    if (c.X2 <= c.R1 && c.X2 > t) t = c.X2;
    return t;
}

void IntersectMainBody(float D1, float D2, float L, float Px, float Py, float Pz, float Qx, float Qy, float Qz,
                       float& Sx, float& Sy, float& Sz, int16_t& Err, const RootChoice& Choose) {
    const float R1 = D1 / 2;
    const float tanDelta = std::tan(std::atan(pc::fdiv(D1 - D2, L * 2)));
    float dx, dy, dz, Cx, Cy, Cz, m, Dist;
    LineAxisSetup(Px, Py, Pz, Qx, Qy, Qz, dx, dy, dz, Cx, Cy, Cz, m, Dist);
    // at horizontal distance t from C towards P the line's distance from the axis equals the
    // body's radius at that height
    const float e = tanDelta * Cy - R1;
    const float f = tanDelta * m;
    float count, X1, X2;
    SolveQuadratic(f * f - 1, 2 * e * f, e * e - Dist * Dist, count, X1, X2);
    if (count != 1 && count != 2) {
        Err = NoDevelopment;
        return;
    }
    // the horizontal unit vector from C towards P, whichever way the line runs in x, taken from
    // the direction (P may lie too near C for their difference to give it)
    const float h = pc::fsqrt((Px - Cx) * (Px - Cx) + (Pz - Cz) * (Pz - Cz));
    const float side = SideOfP(Px, Pz, Cx, Cz, dx, dz), hd = pc::fsqrt(dx * dx + dz * dz);
    const float ux = side * pc::fdiv(dx, hd), uz = side * pc::fdiv(dz, hd);
    const float forward = side;  // from P towards Q the line runs along d
    const std::optional<float> t = Choose(RootCandidates{X1, X2, R1, tanDelta, Cy, m, Dist, h, forward});
    if (!t) {
        Err = NoDevelopment;
        return;
    }
    const float x = pc::checked(Cx + *t * ux), y = pc::checked(Cy + *t * m), z = pc::checked(Cz + *t * uz);
    // a cut behind the rim is no branch
    const float ahead = (x - Px) * dx + (y - Py) * dy + (z - Pz) * dz;
    if (!(ahead > 0)) {
        Err = NoDevelopment;
        return;
    }
    Sx = x;
    Sy = y;
    Sz = z;
}

}  // namespace kerbo_2
