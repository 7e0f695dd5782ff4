// The computation driver: the development split into halves, each nested on its sheet, and one
// pair of screen scales for both.
#include "fugal_2/fugal_2.h"
#include "kerbo_2/halves.h"
#include "kerbo_2/sheet.h"
#include "kerbo_2/vector.h"

namespace fugal_2 {

void SetUp(Program& p) { p.SegmentCount = 6; }

void ClearProgramData(Program& p) {
    p = Program{};
    ClearSharedBlock();
}

void AllocateResults(Program& p) {
    p.Curve1 = PlanePoints(64);
    p.Curve2 = PlanePoints(64);
    p.HalfX1 = HalfTable(64);
    p.HalfY1 = HalfTable(64);
    p.HalfX2 = HalfTable(64);
    p.HalfY2 = HalfTable(64);
    p.Ray = RealTable(122);
    p.Screen1 = PlanePoints(67);
    p.Screen2 = PlanePoints(67);
    p.Outline1 = PlanePoints(124);
    p.Outline2 = PlanePoints(124);
    p.ArraysReady = ground::state::ArraysAllocated;
}

void NestHalf(PlanePoints& Poly, int16_t N, float& Area, float& BoxArea, Bytes& Size, float& SheetWidth,
              float& SheetHeight) {
    kerbo_2::FitSheet(Poly, N, Area, BoxArea, Size, SheetWidth, SheetHeight, false);
}

kerbo_2::DevelopmentOutcome ComputeDevelopment(Program& p) {
    UnfoldTransition(p);
    if (!kerbo_2::SplitIntoHalves(p.Curve1, p.SegmentCount, p.HalfLast, p.HalfX1, p.HalfY1) ||
        !kerbo_2::SplitIntoHalves(p.Curve2, p.SegmentCount, p.HalfLast, p.HalfX2, p.HalfY2))
        return kerbo_2::DevelopmentOutcome::HalvesUneven;
    // along rectangle 2, back along rectangle 1, closed over the half's first ray
    const int16_t M = p.HalfLast;
    p.OutlineLast = static_cast<int16_t>(2 * M + 2);
    kerbo_2::JoinHalfOutline(p.HalfX2, p.HalfY2, p.HalfX1, p.HalfY1, 1, M, p.Outline1);
    kerbo_2::JoinHalfOutline(p.HalfX2, p.HalfY2, p.HalfX1, p.HalfY1, 2, M, p.Outline2);
    float W1, H1, W2, H2;
    NestHalf(p.Outline1, p.OutlineLast, p.Area1, p.BoxArea1, p.Sheet1, W1, H1);
    NestHalf(p.Outline2, p.OutlineLast, p.Area2, p.BoxArea2, p.Sheet2, W2, H2);
    p.Display.PixelAspect = 2.35f;
    kerbo_2::HalfScales(p.Display, W1, H1, W2, H2, p.SX, p.SY);
    kerbo_2::ToScreen(p.Outline1, p.OutlineLast, p.SX, p.SY, p.Display, p.Screen1);
    kerbo_2::ToScreen(p.Outline2, p.OutlineLast, p.SX, p.SY, p.Display, p.Screen2);
    kerbo_2::SplitHalfOutline(p.Outline1, 1, M, p.HalfX2, p.HalfY2, p.HalfX1, p.HalfY1);
    kerbo_2::SplitHalfOutline(p.Outline2, 2, M, p.HalfX2, p.HalfY2, p.HalfX1, p.HalfY1);
    return kerbo_2::DevelopmentOutcome::Developed;
}

namespace {

// Strip j turns the same way at all four corners: both its diagonals run inside it.
bool ConvexStrip(const UnfoldWork& w, int j) {
    const SpacePoints* R[4] = {&w.Rect1, &w.Rect2, &w.Rect2, &w.Rect1};
    const int k[4] = {j, j, j + 1, j + 1};
    float turn[4][3];
    for (int c = 0; c < 4; ++c) {
        const int a = (c + 3) % 4, b = (c + 1) % 4;
        const SpacePoints &A = *R[a], &C = *R[c], &B = *R[b];
        kerbo_2::CrossProduct(C.x(k[c]) - A.x(k[a]), C.y(k[c]) - A.y(k[a]), C.z(k[c]) - A.z(k[a]),
                              B.x(k[b]) - C.x(k[c]), B.y(k[b]) - C.y(k[c]), B.z(k[b]) - C.z(k[c]), turn[c][0],
                              turn[c][1], turn[c][2]);
    }
    for (int c = 1; c < 4; ++c) {
        float same;
        kerbo_2::DotProduct(turn[0][0], turn[0][1], turn[0][2], turn[c][0], turn[c][1], turn[c][2], same);
        if (same < 0) return false;
    }
    return true;
}

}  // namespace

bool EqualHalves(const Program& p) {
    // mirror-alike about y = 0, with plane strips: a twisted strip is split along the other
    // diagonal from its mirror, and so is a plane one that is not convex, where one of the two
    // runs outside it
    const kerbo_5::Turns& turn = p.Turn.Radians;
    if (!(p.YP == 0 && turn.PSI1 == 0 && turn.PSI2 == 0 && (turn.PHI1 == turn.PHI2 || p.Mean.A1 == p.Mean.A2)))
        return false;
    for (int j = 0; j < p.SegmentCount; ++j)
        if (!ConvexStrip(p.Unfold, j)) return false;
    return true;
}

}  // namespace fugal_2
