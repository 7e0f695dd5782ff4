// Where a generator line of the branch meets the main body: a surface of revolution about the
// y axis with radius D1/2 at y = 0, falling linearly to D2/2 at y = L, continued as a cone
// beyond both ends.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace kerbo_2 {

// Error code of a generator that gives no closed development.
constexpr int16_t NoDevelopment = 33;

// Roots of a x^2 + b x + c = 0. RootCount 0 (none), 1, 2, or -2 for a complex pair
// (X1 its real part, X2 its imaginary part). With a < 0, X1 is the smaller root.
void SolveQuadratic(float a, float b, float c, float& RootCount, float& X1, float& X2);

// d = Q - P; C, the point of the line PQ closest to the y axis; Dist, the line's distance from it.
void LineAxisClosest(float Px, float Py, float Pz, float Qx, float Qy, float Qz, float& dx, float& dy, float& dz,
                     float& Cx, float& Cy, float& Cz, float& Dist);
// As LineAxisClosest, with m the rise per unit of horizontal distance going from C towards P.
void LineAxisSetup(float Px, float Py, float Pz, float Qx, float Qy, float Qz, float& dx, float& dy, float& dz,
                   float& Cx, float& Cy, float& Cz, float& m, float& Dist);

// What a main body's root choice looks at: the two real roots t (horizontal distance from C
// towards P), the body's radius at y = 0, the tangent of its half opening angle, the height of C
// and the slope of the line, the line's distance from the axis, the t of P itself, and which way
// t goes when following the line from P towards Q (+1 growing, -1 falling).
struct RootCandidates {
    float X1, X2, R1, TanDelta, Cy, m, Dist, Tp, Forward;
};
// Picks the t of the intersection; no value means no closed development.
using RootChoice = std::function<std::optional<float>(const RootCandidates&)>;
// The round main pipe: the largest root not above R1, else 0 (the closest point itself).
std::optional<float> LargestRootNotAboveR1(const RootCandidates& c);

// S on the line PQ, ahead of P, and on the main body. Err = 33 when there is none (the caller
// tells the user); otherwise Err keeps the caller's value.
void IntersectMainBody(float D1, float D2, float L, float Px, float Py, float Pz, float Qx, float Qy, float Qz,
                       float& Sx, float& Sy, float& Sz, int16_t& Err, const RootChoice& Choose = LargestRootNotAboveR1);

}  // namespace kerbo_2
