// Plane and space geometry the strip and triangle developments are built from. Points and
// vectors travel as three reals x, y, z; angles in radians unless the routine says degrees.
#pragma once

namespace kerbo_2 {

// The point turned about the y axis by a, then about the z axis by b.
void RotatePoint(float x, float y, float z, float a, float b, float& x2, float& y2, float& z2);
// Angle between a and b in degrees, 0 to 180, in the caller's pi.
void VectorAngle(float ax, float ay, float az, float bx, float by, float bz, float& Deg, float PI);
// c = a x b
void CrossProduct(float ax, float ay, float az, float bx, float by, float bz, float& cx, float& cy, float& cz);
// Distance of a from b in the plane, and in space.
float Distance(float ax, float ay, float bx, float by);
float Distance(float ax, float ay, float az, float bx, float by, float bz);
// r = a . b
void DotProduct(float ax, float ay, float az, float bx, float by, float bz, float& r);
// Angle between the sides A and B of a triangle (opposite side C), in radians.
void TriangleAngle(float A, float B, float C, float& Gamma, float PI);
// The same in double precision, for the thin triangles of long rays over short chords, whose
// cosine lies too near 1 for single precision.
void TriangleAngle(double A, double B, double C, double& Gamma, double PI);

}  // namespace kerbo_2
