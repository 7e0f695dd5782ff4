// The shoe and the branch developed from the accepted input.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "kerbo_4/kerbo_4.h"

namespace kerbo_4 {

using pc::Bytes;

namespace {

// Root of r2 - x2. At the offset limit the two are equal in theory, and rounding may leave the
// difference a few units of the last place below zero: that counts as zero.
float RootOfDifference(float r2, float x2) {
    float d = r2 - x2;
    if (d < 0 && -d <= 4 * FLT_EPSILON * r2) return 0;
    return pc::fsqrt(d);
}

Bytes SheetText(float width, float height) {
    return pc::numText(static_cast<float>(pc::roundHalfEven(width))) + "*" +
           pc::numText(static_cast<float>(pc::roundHalfEven(height)));
}

}  // namespace

void CutCurve(float PI, float DMain, float DBranch, float Base, float Offset, float Angle, int T, int I0, int I1,
              Table& X, Table& Y) {
    float r1 = DMain / 2, r2 = DBranch / 2;
    float d = pc::fdiv(PI, static_cast<float>(T)) * 2;
    float t = pc::ftan(Angle), c = std::cos(Angle);
    float h0 = RootOfDifference(r1 * r1, Offset * Offset);
    float B = (Base - pc::fdiv(h0, c)) - r2 * t;
    for (int i = I0; i <= I1; ++i) {
        float phi = d * static_cast<float>(i);
        float a = ((std::sin(phi) + 1) * r2) * t;
        float across = std::cos(phi) * r2 + Offset;
        float b = pc::fdiv(h0 - RootOfDifference(r1 * r1, across * across), c);
        Y[i] = pc::checked((b + B) + a);
        X[i] = (r2 * d) * static_cast<float>(i);
    }
}

void ComputeDevelopment(Program& p) {
    if (!(p.T >= 0 && p.T <= 118)) pc::raise(pc::ErrSubscript);  // the tables end at 120
    const float PI = p.PI, alpha = p.ALPHA;
    const int T = static_cast<int>(p.T), half = T / 2, quarter = T / 4;

    float s = pc::numValue(p.Thickness);
    p.MeanD1 = p.D1 - s;
    p.MeanD2 = p.D2 - s;
    p.R1 = p.MeanD1 / 2;
    p.R2 = p.MeanD2 / 2;
    p.U2 = p.MeanD2 * PI;

    p.G = PI / 2 + alpha;
    p.Beta = PI / 2 - p.G / 2;
    // The joint with the shoe is a mitre of half the shoe's angle for every inclination,
    // a perpendicular branch included.
    p.Q = p.Beta / 2;
    p.H = pc::fdiv(p.S, std::sin(p.G / 2) * 2);
    p.K = std::tan(p.Q) * p.R2;
    p.H0 = RootOfDifference(p.R1 * p.R1, p.VS * p.VS);

    const float cosA = std::cos(alpha), tanA = pc::ftan(alpha), absK = std::fabs(p.K);
    p.L1 = pc::fdiv(p.H0, cosA) + (p.H - p.R2 * tanA);
    p.L2 = p.LS - p.L1;
    p.A = pc::checked(p.H0 * tanA + pc::fdiv(p.R2, cosA));

    for (int j = 1; j <= 2; ++j) {
        float v = j == 1 ? p.VS : -p.VS;
        float across = p.R2 + v;
        p.M[j] = pc::checked((p.LS - p.L2) - pc::fdiv(RootOfDifference(p.R1 * p.R1, across * across), cosA) - absK);
        p.Pa[j] = std::cos(p.Beta) * p.M[j];
        p.Pb[j] = std::sin(p.Beta) * p.M[j];
    }
    p.Pc = std::cos(p.Beta) * (p.L1 - absK) * 2 - p.Pa[2];

    // Either flank may be the short one, depending on the side of the offset.
    if (std::min(p.M[1], p.M[2]) <= 0) {
        p.ComputeCode = computecode::CorrectAlpha;
        return;
    }
    if (p.LS < p.L1) {
        p.ComputeCode = computecode::CorrectLS;
        return;
    }

    const float mitre = PI / 2 - p.Beta;
    float lo = 0, hi = 0;

    // The shoe: the joint curve with the branch and the curve cut by the main pipe.
    CutCurve(PI, p.MeanD2, p.MeanD2, 5000, 0, mitre, T, 0, half, p.CutX, p.CutY);
    ground::MinMax(p.CutY, half, lo, hi);
    const float jointMax = hi;
    for (int i = 0; i <= half; ++i) p.Joint[i] = p.CutY[i];
    for (int i = 0; i <= half; ++i) {
        p.ShoeY1[i + 1] = jointMax - p.Joint[i];
        p.ShoeX[i + 1] = p.CutX[i] + p.Pb[1];
    }
    p.ShoeY1[0] = p.Pa[1];
    p.ShoeY1[half + 2] = p.Pa[2];
    CutCurve(PI, p.MeanD1, p.MeanD2, 5000, p.VS, mitre, T, 0, half, p.CutX, p.CutY);
    for (int i = 0; i <= half; ++i)
        p.ShoeY2[i + 1] = p.Joint[i] + (p.CutY[i] - 10000) + p.Pa[2] + p.Pc + p.ShoeY1[i + 1];
    p.ShoeX[0] = 0;
    p.ShoeX[half + 2] = p.ShoeX[half + 1] + p.Pb[2];
    p.ShoeY2[0] = p.Pa[1];
    p.ShoeY2[half + 2] = p.Pa[2];
    // Where the two curves cross, the shoe would be narrower than nothing: no shoe to cut. A
    // shoe of next to no height may come out a few units of the last place narrower than that.
    const float rounding = 16 * FLT_EPSILON * (10000 + std::fabs(p.Pa[2]) + std::fabs(p.Pc) + p.R1);
    for (int i = 1; i <= half + 1; ++i)
        if (p.ShoeY2[i] < p.ShoeY1[i] - rounding) pc::raise(pc::ErrIllegalCall);

    // The branch: its edge against the shoe over one half, against the main pipe over the other.
    CutCurve(PI, p.MeanD2, p.MeanD2, absK + p.L2, 0, mitre, T, 0, half, p.CutX, p.CutY);
    for (int i = 0; i <= half; ++i) {
        p.Edge[i] = p.CutY[i];
        p.BranchX[i] = p.CutX[i];
    }
    CutCurve(PI, p.MeanD1, p.MeanD2, p.LS, p.VS, alpha, T, half, T, p.CutX, p.CutY);
    for (int i = half; i <= T; ++i) {
        p.Edge[i + 1] = p.CutY[i];
        p.BranchX[i + 1] = p.CutX[i];
    }
    // seam at generator 3T/4
    for (int i = 0; i <= quarter; ++i) p.BranchY[i] = p.Edge[3 * quarter + 1 + i];
    for (int i = quarter; i <= 3 * quarter; ++i) {
        p.BranchY[i + 1] = p.Edge[i - quarter];
        p.BranchX[i + 1] = p.CutX[i];
    }
    for (int i = 3 * quarter; i <= T; ++i) {
        p.BranchY[i + 2] = p.Edge[i - quarter + 1];
        p.BranchX[i + 2] = p.CutX[i];
    }

    ground::MinMax(p.ShoeY2, half + 2, lo, hi);
    p.ShoeSize = SheetText(p.ShoeX[half + 2], hi);
    ground::MinMax(p.BranchY, T + 2, lo, hi);
    const float branchHeight = hi;
    p.BranchSize = SheetText(p.CutX[T], branchHeight);

    const DisplayProfile& d = p.Display;
    p.SX = pc::fdiv(d.BoxWidth, p.CutX[T]);
    p.SY = pc::fdiv(d.BoxHeight, branchHeight);
    if (p.SY * d.PixelAspect <= p.SX) p.SX = p.SY * d.PixelAspect;
    if (p.SY * d.PixelAspect > p.SX) p.SY = pc::fdiv(p.SX, d.PixelAspect);

    for (int i = 0; i <= T + 2; ++i) {
        p.BranchScreenX[i] = pc::checked(p.BranchX[i] * p.SX + d.BoxLeft);
        p.BranchScreenY[i] = pc::checked(p.BranchY[i] * p.SY + d.BoxTop);
    }
    for (int i = 0; i <= half + 2; ++i) {
        p.ShoeScreenX[i] = pc::checked(p.ShoeX[i] * p.SX + d.BoxLeft);
        p.ShoeScreenY1[i] = pc::checked(p.ShoeY1[i] * p.SY + d.BoxTop);
        p.ShoeScreenY2[i] = pc::checked(p.ShoeY2[i] * p.SY + d.BoxTop);
    }
}

}  // namespace kerbo_4
