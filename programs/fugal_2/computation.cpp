// The computation driver: the development split into halves, each nested on its sheet, and one
// pair of screen scales for both.
#include "fugal_2/fugal_2.h"
#include "kerbo_1/frames.h"
#include "kerbo_2/halves.h"
#include "kerbo_2/sheet.h"

namespace fugal_2 {

void SetUp(Program& p) {
    p.FormFeed = 12;
    p.SegmentCount = 6;
}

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
    p.ArraysReady = 99;
}

void NestHalf(PlanePoints& Poly, int16_t N, float& Area, float& BoxArea, Bytes& Size, float& SheetWidth,
              float& SheetHeight) {
    kerbo_2::FitSheet(Poly, N, Area, BoxArea, Size, SheetWidth, SheetHeight, false);
}

void ComputeDevelopment(Program& p) {
    pc::cls();
    DrawHalfBlockFrame();
    pc::printAt(12, 30, "*** BITTE WARTEN ***");
    UnfoldTransition(p);
    if (!kerbo_2::SplitIntoHalves(p.Curve1, p.SegmentCount, p.HalfLast, p.HalfX1, p.HalfY1) ||
        !kerbo_2::SplitIntoHalves(p.Curve2, p.SegmentCount, p.HalfLast, p.HalfX2, p.HalfY2))
        kerbo_2::StopOnUnevenHalves(p.SegmentCount);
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
}

bool EqualHalves(const Program& p) {
    // mirror-alike about y = 0, with plane strips: a twisted strip is split along the other
    // diagonal from its mirror
    return p.YP == 0 && p.PSI1 == 0 && p.PSI2 == 0 && (p.PHI1 == p.PHI2 || p.A1 == p.A2);
}

}  // namespace fugal_2
