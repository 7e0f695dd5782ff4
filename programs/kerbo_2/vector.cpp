/*
 * Computes distances, turns, products and angles from coordinates passed by value, keeping nothing
 * between calls, so a caller may name the same variables for input and output. Angles come from a
 * cosine through the arc tangent, with the values that would divide by zero handled first.
 * Divisions by lengths go through the pc runtime, which raises a run error on zero.
 */
#include "kerbo_2/vector.h"

#include <cmath>

#include "runtime.h"

namespace kerbo_2 {

float Distance(float ax, float ay, float bx, float by) {
    return pc::fsqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
}

float Distance(float ax, float ay, float az, float bx, float by, float bz) {
    return pc::fsqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay) + (bz - az) * (bz - az));
}

void RotatePoint(float x, float y, float z, float a, float b, float& x2, float& y2, float& z2) {
    // The order of the turns matters: with two quarter turns (1, 0, 0) goes to (0, 0, 1), but
    // turning about z first would end at (0, 1, 0).
    const float x1 = x * std::cos(a) - z * std::sin(a);
    const float y1 = y;
    const float z1 = x * std::sin(a) + z * std::cos(a);
    x2 = x1 * std::cos(b) - y1 * std::sin(b);
    y2 = x1 * std::sin(b) + y1 * std::cos(b);
    z2 = z1;
}

void VectorAngle(float ax, float ay, float az, float bx, float by, float bz, float& Deg, float PI) {
    const double d = double(ax) * bx + double(ay) * by + double(az) * bz;
    const double la = std::sqrt(double(ax) * ax + double(ay) * ay + double(az) * az);
    const double lb = std::sqrt(double(bx) * bx + double(by) * by + double(bz) * bz);
    // A vector of zero length makes the divisor zero and ends here in the run error.
    const double c = pc::ddiv(d, la * lb);
    // Must come before the arc tangent, which divides by the cosine.
    if (c == 0) {
        Deg = 90;
        return;
    }
    // arc cosine through the arc tangent; the arc tangent of an obtuse angle is negative, and
    // for opposite vectors it is a negative zero, which must give 180 as well
    double w = std::atan(std::sqrt(std::fabs(1 - c * c)) / c) / double(PI) * 180;
    // For a cosine of -0.7071 the arc tangent gives -45, which becomes 135. Equal directions give
    // 0 with a positive cosine and stay at 0.
    if (w < 0 || (w == 0 && c < 0)) w += 180;
    Deg = static_cast<float>(w);
}

void CrossProduct(float ax, float ay, float az, float bx, float by, float bz, float& cx, float& cy, float& cz) {
    cx = ay * bz - az * by;
    cy = az * bx - ax * bz;
    cz = ax * by - ay * bx;
}

void DotProduct(float ax, float ay, float az, float bx, float by, float bz, float& r) {
    r = ax * bx + ay * by + az * bz;
}

namespace {

// The overloads let the template below pick the runtime division of its own precision.
float Divide(float a, float b) { return pc::fdiv(a, b); }
double Divide(double a, double b) { return pc::ddiv(a, b); }

template <class Real>
Real AngleFromSides(Real A, Real B, Real C, Real PI) {
    // Law of cosines: sides 3, 4, 5 give 9 + (16 - 25) = 0, a right angle.
    Real c = Divide(A * A + (B * B - C * C), A * B * 2);
    // a nearly flat triangle can round its cosine past 1 or -1
    if (c > 1) c = 1;
    if (c < -1) c = -1;
    // Both ends return early because the root below would be zero there and the quotient infinite.
    if (c == 1) return 0;
    if (c == -1) return PI;
    return PI / 2 - std::atan(c / std::sqrt(1 - c * c));
}

}  // namespace

void TriangleAngle(float A, float B, float C, float& Gamma, float PI) { Gamma = AngleFromSides(A, B, C, PI); }

void TriangleAngle(double A, double B, double C, double& Gamma, double PI) { Gamma = AngleFromSides(A, B, C, PI); }

}  // namespace kerbo_2
