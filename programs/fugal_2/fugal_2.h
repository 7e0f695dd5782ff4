// Two-part transition between two rectangles placed and turned in space, developed strip by strip:
// the program's variables and routines.
#pragma once

#include <cstdint>

#include "kerbo_1/ground/menustate.h"
#include "kerbo_1/ground/orderdata.h"
#include "kerbo_2/development.h"
#include "kerbo_2/points.h"
#include "kerbo_5/placement.h"
#include "pc.h"
#include "shared.h"

namespace fugal_2 {

using kerbo_2::HalfTable;
using kerbo_2::PlanePoints;
using kerbo_2::RealTable;
using kerbo_2::SpacePoints;
using pc::Bytes;

constexpr int16_t WorkTablesMade = 77;  // UnfoldWork::Ready once they are made

// What the unfolding keeps between computations: the rectangles in space and each strip in its
// own frame. Allocated at the first computation after the data were cleared.
struct UnfoldWork {
    int16_t Ready = 0;  // WorkTablesMade once allocated
    SpacePoints Rect1, Rect2;
    RealTable RayLength3D, EdgeLength1 = RealTable(10), EdgeLength2 = RealTable(10), EdgeAngle1, EdgeAngle2;
    kerbo_2::CornerTable StripX, StripY;  // corner c of strip j in row j + 1, in the strip's frame
    RealTable DevX1, DevY1, DevX2, DevY2;
};

// The sides of the two rectangles.
struct Sizes {
    float A1 = 0, B1 = 0, A2 = 0, B2 = 0;
};

// The fields of the system-data form: page 1, then page 2.
enum Field : int {
    FieldXP,
    FieldYP,
    FieldZP,
    FieldA1,
    FieldB1,
    FieldA2,
    FieldB2,
    FieldPHI1,
    FieldPSI1,
    FieldPHI2,
    FieldPSI2,
    FieldCount
};

struct Program : ground::MenuState, ground::OrderData {
    int16_t SegmentCount = 0;  // strips round each rectangle
    int16_t ArraysReady = 0;   // ground::state::ArraysAllocated once the result tables exist

    float XP = 0, YP = 0, ZP = 0;  // rectangle 2's centre
    // the sides as typed, and less the sheet thickness as the computation takes them
    Sizes Outside, Mean;
    // the turns of the rectangles about y, then z: the computation turns the degrees into radians
    kerbo_5::Placement Turn;

    int16_t OutlineLast = 0, HalfLast = 0;
    float SX = 0, SY = 0;
    float Area1 = 0, BoxArea1 = 0, Area2 = 0, BoxArea2 = 0;
    Bytes Sheet1, Sheet2;

    PlanePoints Curve1, Curve2;  // developed points of rectangle 1 (0..6) and 2 (A..G)
    HalfTable HalfX1, HalfY1, HalfX2, HalfY2;
    RealTable Ray;  // 2i: ray i, 2i + 1: diagonal i from point i to letter i + 1
    PlanePoints Screen1, Screen2, Outline1, Outline2;
    UnfoldWork Unfold;

    // the pictures' print tables, allocated at the first printed picture
    PlanePoints PrintOutline1, PrintOutline2;

    // the form's field texts
    Bytes FieldText[FieldCount];
    int16_t BackToLastField = 0;  // 44 on the way back to the page before
};

// The result tables, made once after each clearing of the program data.
void AllocateResults(Program& p);

// The program body: the banner, then the menu over and over.
[[noreturn]] void MainMenu(Program& p);
// The program's own start values, beside those of every program's start and clearing.
void SetUp(Program& p);
void ClearProgramData(Program& p);
// The two pages of the system data, the order data and the K/H question; InputState "77" when
// the form was left with End. The mean sides are set on every way out.
void EnterSystemData(Program& p);

// Lengths of the edges of every strip and the angles they make with the strip's first ray.
void StripGeometry(int16_t n, float PI, RealTable& EdgeLength1, RealTable& EdgeLength2, RealTable& EdgeAngle1,
                   RealTable& EdgeAngle2, const SpacePoints& Rect1, const SpacePoints& Rect2);
// Both rectangles in space, their strips laid flat one after the other: Curve1, Curve2 and Ray.
// Takes the turns in radians from their degrees.
void UnfoldTransition(Program& p);
// The closed outline 0..N turned onto its smallest sheet, searched on every point.
void NestHalf(PlanePoints& Poly, int16_t N, float& Area, float& BoxArea, Bytes& Size, float& SheetWidth,
              float& SheetHeight);
// The whole computation: development, halves, sheets and screen points; no half when the strips
// cannot be halved. Nothing is shown.
kerbo_2::DevelopmentOutcome ComputeDevelopment(Program& p);
// The halves are developed alike, so that one is printed for both.
bool EqualHalves(const Program& p);

}  // namespace fugal_2
