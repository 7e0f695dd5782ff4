/*
 * Computes the flat development of a conical branch cut to a main body, and fits its two halves to
 * sheet and screen. Generators run from the branch's rim to the body; neighbouring ones bound flat
 * strips, which are laid side by side into two chains of points, cut and rim. That work uses a
 * fine division of n points, of which every n / T-th becomes a listed point. FitHalves then splits
 * the listed points and uses the fine ones for the sheet size. AllocateResults must have run with
 * the same T before ComputeDevelopment.
 */
#include "kerbo_2/development.h"

#include <algorithm>
#include <cmath>

#include "kerbo_2/halves.h"
#include "kerbo_2/sheet.h"
#include "kerbo_2/strip_triangles.h"
#include "kerbo_2/vector.h"

namespace kerbo_2 {

void AllocateHalves(TwoHalves& r, int16_t T) {
    r.CutHalfX = HalfTable(T + 4);
    r.CutHalfY = HalfTable(T + 4);
    r.RimHalfX = HalfTable(T + 4);
    r.RimHalfY = HalfTable(T + 4);
    r.Screen1 = PlanePoints(T + 7);
    r.Screen2 = PlanePoints(T + 7);
    r.Outline1 = PlanePoints(2 * T + 4);
    r.Outline2 = PlanePoints(2 * T + 4);
}

void AllocateResults(Development& r, int16_t T) {
    r.CutPoints = PlanePoints(T + 4);
    r.RimPoints = PlanePoints(T + 4);
    // Holds entries 0 to 2T: the T + 1 generators with the T diagonals between them.
    r.Ray = RealTable(2 * T + 2);
    AllocateHalves(r, T);
}

namespace {

// Fine point count: one point per 20 mm of the larger circle, at most 100, a multiple of T.
int16_t FinePointCount(float PI, float DZ, float D2nd, int16_t T) {
    float U = PI * DZ;
    if (PI * D2nd > U) U = PI * D2nd;
    int16_t n = pc::cint(pc::intPart(U / 20));
    if (n > 100) n = 100;
    int16_t step = 1;
    // Searches upwards for a multiple of T and turns round once past 100. With T = 24, 47 goes up
    // to 48, while 100 goes to 101 and then back down to 96. T must lie between 1 and 100 for a
    // multiple to be found.
    while (n % T != 0) {
        n = static_cast<int16_t>(n + step);
        if (n > 100) step = -1;
    }
    return n;
}

void AllocateStrips(StripWork& w, int16_t n) {
    w.n = n;
    w.Rim3 = SpacePoints(n + 10);
    w.Cut3 = SpacePoints(n + 10);
    w.Gen = RealTable(n + 3);
    w.EdgeA = RealTable(n + 2);
    w.AngA = RealTable(n + 3);
    w.AngB = RealTable(n + 3);
    w.Ray3 = RealTable(2 * n + 10);
    // One number is enough for the rim, whose fine points are evenly spaced on a circle; the cut
    // curve's edges differ and need a table.
    w.RimEdge = 0;
    w.StripX = CornerTable(n + 10);
    w.StripY = CornerTable(n + 10);
    w.FineCutX = RealTable(n + 10);
    w.FineCutY = RealTable(n + 10);
    w.FineRimX = RealTable(n + 10);
    w.FineRimY = RealTable(n + 10);
}

}  // namespace

void LayStrips(int16_t n, CornerTable& StripX, CornerTable& StripY, float FirstRay, RealTable& X1, RealTable& Y1,
               RealTable& X2, RealTable& Y2, float PI) {
    // each strip laid along the developed ray of the one before
    X1(0) = 0;
    Y1(0) = 0;
    X2(0) = FirstRay;
    Y2(0) = 0;
    // Strip 1 already has its first generator on the x axis, so it is taken over unturned.
    X1(1) = StripX(1, 1);
    Y1(1) = StripY(1, 1);
    X2(1) = StripX(1, 2);
    Y2(1) = StripY(1, 2);
    for (int k = 2; k <= n; ++k) {
        // The difference in y is taken the other way round, so th is the ray's direction negated
        // and the rotation below uses -th. A ray from (0, 0) to (10, 10) gives th = -45 degrees
        // and turns the strip by +45.
        const float dy = Y1(k - 1) - Y2(k - 1);
        const float dx = X2(k - 1) - X1(k - 1);
        float th;
        if (dx == 0) {
            th = dy < 0 ? -PI / 2 : PI / 2;  // the ray points up or down
        } else {
            th = std::atan(dy / dx);
            // atan covers only rays that point to the right. For one to (-10, 10) it gives 45
            // degrees; adding PI makes 225, and -225 is the true direction of 135.
            if (dx < 0) th = PI + th;
        }
        float x1, y1, x2, y2, z;
        RotatePoint(StripX(k, 1), StripY(k, 1), 0, 0, -th, x1, y1, z);
        RotatePoint(StripX(k, 2), StripY(k, 2), 0, 0, -th, x2, y2, z);
        // The strip was turned about its own cut point, so it is now moved to where the previous
        // strip left that point.
        X1(k) = X1(k - 1) + x1;
        Y1(k) = Y1(k - 1) + y1;
        X2(k) = X1(k - 1) + x2;
        Y2(k) = Y1(k - 1) + y2;
    }
}

void UnrollStrips(StripWork& w, float PI) {
    LayStrips(w.n, w.StripX, w.StripY, w.Gen(0), w.FineCutX, w.FineCutY, w.FineRimX, w.FineRimY, PI);
}

void BuildStripDevelopment(float& Xc, float& Yc, float& Zc, float& D1, float& D2, float& L, float& DZ, float& BETA,
                           float& ALPHA, int16_t& T, float& PI, int16_t& Err, Development& r,
                           const RootChoice& Choose) {
    r.Notes = {};
    // Both angles are overwritten in the caller's data, so each call needs them in degrees again;
    // a second call on the same values would convert them twice.
    ALPHA = ALPHA * PI / 180;
    BETA = BETA * PI / 180;
    const float rS = DZ / 2;
    // the second circle, 100 mm further towards the main body, fixes the cone
    const float D2nd = pc::checked(std::tan(BETA) * 200 + DZ);
    // For DZ 200 and BETA 10 degrees D2nd is 0.1763 * 200 + 200 = 235.3. A BETA of 0 leaves both
    // circles equal, a cylinder.
    const float r2nd = D2nd / 2;
    const int16_t n = FinePointCount(PI, DZ, D2nd, T);
    StripWork& w = r.Strips;
    AllocateStrips(w, n);

    const float phi = pc::fdiv(PI, n) * 2;
    const float psi = PI / 2 - ALPHA;
    // Point n falls on point 0 again; the development needs both, as its two edges.
    for (int i = 0; i <= n; ++i) {
        const float th = static_cast<float>(i) * phi;
        w.Rim3.x(i) = Xc - std::sin(th) * std::sin(psi) * rS;
        w.Rim3.y(i) = std::sin(th) * std::cos(psi) * rS + Yc;
        w.Rim3.z(i) = std::cos(th) * rS + Zc;
    }
    // Goes 100 mm back along the branch axis, against the direction in which DeriveBranch set the
    // centre.
    const float C2x = Xc - std::cos(psi) * 100, C2y = Yc - std::sin(psi) * 100, C2z = Zc;
    // The same angle on both circles puts P and Q on one generator of the cone, and its line is
    // what meets the main body.
    for (int i = 0; i <= n; ++i) {
        const float th = static_cast<float>(i) * phi;
        const float Qx = C2x - std::sin(th) * std::sin(psi) * r2nd;
        const float Qy = std::sin(th) * std::cos(psi) * r2nd + C2y;
        const float Qz = std::cos(th) * r2nd + C2z;
        const float Px = w.Rim3.x(i), Py = w.Rim3.y(i), Pz = w.Rim3.z(i);
        float Sx, Sy, Sz;
        if (D2 > D1) ++r.Notes.WideningBody;  // still cut, only told
        IntersectMainBody(D1, D2, L, Px, Py, Pz, Qx, Qy, Qz, Sx, Sy, Sz, Err, Choose);
        // The tables are only partly filled at this point, so the results must not be used after
        // NoDevelopment.
        if (Err == NoDevelopment) return;
        // a generator that reaches past the apex of the branch cone crosses its neighbours
        const float dx = Qx - Px, dy = Qy - Py, dz = Qz - Pz;
        // Position of the cut point along the generator, 0 at the rim and 1 at the second circle.
        const float along = pc::fdiv((Sx - Px) * dx + (Sy - Py) * dy + (Sz - Pz) * dz, dx * dx + dy * dy + dz * dz);
        // The left side is the cone's radius at the cut point. With rS 100 and r2nd 90 it reaches
        // zero at along = 10, which is 1000 mm down the axis. Written as a negation, the test also
        // stops on a NaN.
        if (!(rS + along * (r2nd - rS) > 0)) {
            Err = NoDevelopment;
            return;
        }
        w.Cut3.x(i) = Sx;
        w.Cut3.y(i) = Sy;
        w.Cut3.z(i) = Sz;
    }
    // Takes the cut point three quarters of the way round. The form admits only a T divisible by
    // 4, and n is a multiple of T, so the index is a whole number.
    r.A = std::fabs(L / 2 - w.Cut3.y(pc::cint(n * 3.0 / 4)));

    for (int i = 0; i <= n; ++i)
        w.Gen(i) = Distance(w.Cut3.x(i), w.Cut3.y(i), w.Cut3.z(i), w.Rim3.x(i), w.Rim3.y(i), w.Rim3.z(i));
    StripTriangleData(n, PI, w.EdgeA, w.RimEdge, w.AngA, w.AngB, w.Cut3, w.Rim3, w.Ray3);

    // strip j in its own frame: generator j on the x axis, cut point j at the origin
    for (int j = 0; j < n; ++j) {
        // Corners go round the strip: 0 is cut point j, 1 cut point j + 1, 2 rim point j + 1 and 3
        // rim point j. Strips count from 1, and LayStrips reads corners 1 and 2.
        w.StripX(j + 1, 0) = 0;
        w.StripY(j + 1, 0) = 0;
        w.StripX(j + 1, 1) = std::cos(w.AngA(j)) * w.EdgeA(j);
        w.StripY(j + 1, 1) = std::sin(w.AngA(j)) * w.EdgeA(j);
        w.StripX(j + 1, 2) = std::cos(w.AngB(j)) * w.RimEdge + w.Gen(j);
        w.StripY(j + 1, 2) = std::sin(w.AngB(j)) * w.RimEdge;
        w.StripX(j + 1, 3) = w.Gen(j);
        w.StripY(j + 1, 3) = 0;
    }

    UnrollStrips(w, PI);

    // Divides evenly because FinePointCount returned a multiple of T: 48 fine points for T = 24
    // give m = 2, and division 3 is fine point 6.
    const int16_t m = pc::cint(static_cast<double>(n) / T);
    for (int k = 0; k <= T; ++k) {
        r.CutPoints.x(k) = w.FineCutX(m * k);
        r.CutPoints.y(k) = w.FineCutY(m * k);
        r.RimPoints.x(k) = w.FineRimX(m * k);
        r.RimPoints.y(k) = w.FineRimY(m * k);
    }
    const PlanePoints& c = r.CutPoints;
    const PlanePoints& rim = r.RimPoints;
    for (int k = 0; k < T; ++k) r.ChordLen(k) = Distance(c.x(k), c.y(k), c.x(k + 1), c.y(k + 1));
    // The length of one division along the fine edges, longer than the straight chord when m is
    // above 1.
    r.TL = m * w.RimEdge;
    // Odd entries are the diagonals from cut point k to rim point k + 1, even ones the generators
    // themselves.
    for (int k = 0; k < T; ++k) r.Ray(2 * k + 1) = Distance(c.x(k), c.y(k), rim.x(k + 1), rim.y(k + 1));
    for (int k = 0; k <= T; ++k) r.Ray(2 * k) = Distance(c.x(k), c.y(k), rim.x(k), rim.y(k));
}

namespace {

// Every developed point of half h of the two chains 0..n, closed as the half's outline is: along
// the rim, back along the cut curve.
PlanePoints HalfPiece(const RealTable& CutX, const RealTable& CutY, const RealTable& RimX, const RealTable& RimY,
                      int16_t n, int16_t h) {
    // Half 2 starts at the point where half 1 ends, so both contain the middle generator. For n =
    // 48 the rim fills 0 to 24, the cut curve 25 to 49, and entry 50 repeats the first point.
    const int half = n / 2, from = (h - 1) * half;
    PlanePoints piece(n + 2);
    for (int i = 0; i <= half; ++i) {
        piece.x(i) = RimX(from + i);
        piece.y(i) = RimY(from + i);
        piece.x(half + 1 + i) = CutX(from + half - i);
        piece.y(half + 1 + i) = CutY(from + half - i);
    }
    piece.x(n + 2) = piece.x(0);
    piece.y(n + 2) = piece.y(0);
    return piece;
}

}  // namespace

bool FitHalves(const PlanePoints& Cut, const PlanePoints& Rim, int16_t T, const RealTable& FineCutX,
               const RealTable& FineCutY, const RealTable& FineRimX, const RealTable& FineRimY, int16_t n,
               const DisplayProfile& Display, TwoHalves& r) {
    if (!SplitIntoHalves(Cut, T, r.HalfLast, r.CutHalfX, r.CutHalfY) ||
        !SplitIntoHalves(Rim, T, r.HalfLast, r.RimHalfX, r.RimHalfY))
        return false;
    // along the rim, back along the cut curve, closed along the half's first generator
    const int16_t M = r.HalfLast;
    // M + 1 rim points, M + 1 cut points and the closing one: for M = 12 the last index is 26.
    r.OutlineLast = static_cast<int16_t>(2 * M + 2);
    JoinHalfOutline(r.RimHalfX, r.RimHalfY, r.CutHalfX, r.CutHalfY, 1, M, r.Outline1);
    JoinHalfOutline(r.RimHalfX, r.RimHalfY, r.CutHalfX, r.CutHalfY, 2, M, r.Outline2);
    // the curves bulge between the divisions: the sheet holds every developed point
    PlanePoints piece1 = HalfPiece(FineCutX, FineCutY, FineRimX, FineRimY, n, 1);
    PlanePoints piece2 = HalfPiece(FineCutX, FineCutY, FineRimX, FineRimY, n, 2);
    const int16_t pieceLast = static_cast<int16_t>(n + 2);
    float W1, H1, W2, H2;
    FitSheet(r.Outline1, r.OutlineLast, piece1, pieceLast, r.Area1, r.BoxArea1, r.Sheet1, W1, H1);
    FitSheet(r.Outline2, r.OutlineLast, piece2, pieceLast, r.Area2, r.BoxArea2, r.Sheet2, W2, H2);
    // Both halves share one pair of scales, so their pictures can be compared in size.
    HalfScales(Display, W1, H1, W2, H2, r.SX, r.SY);
    ToScreen(r.Outline1, r.OutlineLast, r.SX, r.SY, Display, r.Screen1);
    ToScreen(r.Outline2, r.OutlineLast, r.SX, r.SY, Display, r.Screen2);
    // the half tables take the sheet position of their half
    SplitHalfOutline(r.Outline1, 1, M, r.RimHalfX, r.RimHalfY, r.CutHalfX, r.CutHalfY);
    SplitHalfOutline(r.Outline2, 2, M, r.RimHalfX, r.RimHalfY, r.CutHalfX, r.CutHalfY);
    return true;
}

DevelopmentOutcome ComputeDevelopment(float& Xc, float& Yc, float& Zc, float& D1, float& D2, float& L, float& DZ,
                                      float& BETA, float& ALPHA, int16_t& T, float& PI, Development& r,
                                      const DisplayProfile& Display, const RootChoice& Choose) {
    int16_t Err = 0;
    BuildStripDevelopment(Xc, Yc, Zc, D1, D2, L, DZ, BETA, ALPHA, T, PI, Err, r, Choose);
    if (Err == NoDevelopment) return DevelopmentOutcome::NoClosedDevelopment;
    // Noted before the split, so the note is there even when the outcome is HalvesUneven.
    if (T % 2 != 0) r.Notes.OddDivisions = true;

    const StripWork& w = r.Strips;
    if (!FitHalves(r.CutPoints, r.RimPoints, T, w.FineCutX, w.FineCutY, w.FineRimX, w.FineRimY, w.n, Display, r))
        return DevelopmentOutcome::HalvesUneven;
    return DevelopmentOutcome::Developed;
}

// The areas may differ by a thousandth of the larger one, 200 in 200000, which absorbs float
// rounding, while the sheets must be equal. The <= lets two zero areas count as alike.
bool HalvesAlike(const Development& r) {
    return std::fabs(r.Area1 - r.Area2) <= 0.001f * std::max(std::fabs(r.Area1), std::fabs(r.Area2)) &&
           r.Sheet1 == r.Sheet2;
}

}  // namespace kerbo_2
