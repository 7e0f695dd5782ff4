// Two-part transition between a rectangle A x B and a circle of diameter D, placed and tilted in
// space: corner fans and seams, the bend angle about every ray, both halves laid flat with their
// sheets, their pictures, listings and printouts.
#pragma once

#include <array>
#include <cstdint>

#include "kerbo_1/ground/menustate.h"
#include "kerbo_1/ground/orderdata.h"
#include "kerbo_2/points.h"
#include "kerbo_5/placement.h"
#include "pc.h"
#include "shared.h"

namespace fugal_1 {

using kerbo_2::HalfTable;
using kerbo_2::PlanePoints;
using kerbo_2::RealTable;
using kerbo_2::SpacePoints;

// The sides of the rectangle and the diameter of the circle.
struct Sizes {
    float A = 0, B = 0, D = 0;
};

// The fields of the system-data form: page 1, then page 2.
enum Field : int {
    FieldXP,
    FieldYP,
    FieldZP,
    FieldA,
    FieldB,
    FieldD,
    FieldT,
    FieldPHI1,
    FieldPSI1,
    FieldPHI2,
    FieldPSI2,
    FieldCount
};

// Corner k of the rectangle (1..4) is rectangle point CornerPoint[k].
inline constexpr int CornerPoint[5] = {0, 2, 3, 5, 6};

struct Program : ground::MenuState, ground::OrderData {
    int16_t ArraysReady = 0;  // ground::state::ArraysAllocated once the result tables are allocated

    // Input: the circle's centre; the sizes as typed, and less the sheet thickness as the
    // computation takes them; the turns of the rectangle and the circle, in radians from a
    // computation on.
    float XP = 0, YP = 0, ZP = 0;
    Sizes Outside, Mean;
    int16_t T = 0;
    kerbo_5::Placement Turn;
    int16_t N = 0;  // points of a half outline, T / 2 + 5

    // The form's field texts and its way back from a later page, kept from call to call.
    std::array<pc::Bytes, FieldCount> FieldText;
    int16_t BackToLastField = 0;

    // The model in space: rectangle points 1..6 (x, y, z), circle points 0..T.
    float RectPoints[7][3] = {};
    SpacePoints CirclePoints;
    RealTable RayLength, FanAngle;
    int16_t FirstRay[5] = {}, LastRay[5] = {};
    float SeamLength[6] = {};
    float Chord = 0;
    float FanSum[5] = {}, FirstRayAngle[5] = {}, LastRayAngle[5] = {};

    // Bend angles: ray j of fan k is BendAngle[k](j), degrees.
    SpacePoints EdgeVectors, FacetNormals;
    std::array<RealTable, 5> BendAngle;

    // The developed halves.
    float HalfSide[3][4] = {};
    PlanePoints Outline, HalfOutline;
    HalfTable HalfX, HalfY, ScreenX, ScreenY, PrintX, PrintY;
    pc::Bytes SheetSize[3];
    float WidthMax = 0, HeightMax = 0, SX = 0, SY = 0;
};

// --- program body and forms
void MainMenu(Program& p);
// The two pages, the order data and the K/H question; the mean sizes are set on every way out.
void EnterSystemData(Program& p);

// --- computation
void AllocateResults(Program& p);
// Everything from the accepted input, the turns in radians from their degrees first.
void ComputeDevelopment(Program& p);
// The first part: model, rays, seams, side and fan angles.
void BuildModel(Program& p);
void BendAngles(Program& p);
// The second part: the halves laid out, their sheets and the screen scale.
void DevelopHalves(Program& p);

// The halves count as equal when nothing is placed off the axis or tilted.
bool EqualHalves(const Program& p);

}  // namespace fugal_1
