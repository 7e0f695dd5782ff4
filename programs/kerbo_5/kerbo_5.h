// The round/rectangular transition cut: a branch made as a two-part transition from a round
// socket down to a rectangular foot whose short edges are cut to sit on a round main pipe.
#pragma once

#include <array>
#include <cstdint>

#include "kerbo_1/ground/menustate.h"
#include "kerbo_1/ground/orderdata.h"
#include "kerbo_2/points.h"
#include "pc.h"

namespace kerbo_5 {

using kerbo_2::HalfTable;
using kerbo_2::PlanePoints;
using kerbo_2::RealTable;
using kerbo_2::SpacePoints;

// The surface of the transition in space, divided into flat triangles, and its measures.
struct Model {
    float FootDepth = 0, AxisRest = 0, SideTaper = 0, LeanHO = 0, LeanHU = 0;
    float SideRise = 0, MidRise = 0;
    float ShortUpper = 0, ShortLower = 0, LongPlus = 0, LongMinus = 0, Chord = 0;
    // Across-position of the raised foot side on the pipe, from the pipe axis, counted positive
    // towards the lower side: negative when the two sides stand either side of the crown.
    float RaisedLateral = 0;
    SpacePoints FootPoints = SpacePoints(7);
    SpacePoints CirclePoints;
    RealTable RayLength, FanAngle;
    std::array<float, 6> SeamLength{};
    std::array<float, 5> FanSum{}, FirstRayAngle{}, LastRayAngle{}, FirstRayLength{};
    std::array<std::array<float, 3>, 3> EdgeLength{};  // half 1..2, edge 0..2
    std::array<int16_t, 5> FanFirst{}, FanLast{};
    // Bend angles in degrees: EdgeVectors and FacetNormals round the surface, BendAngle(m, k)
    // about ray FanFirst(k) + m of fan k.
    SpacePoints EdgeVectors, FacetNormals;
    std::array<RealTable, 5> BendAngle;
};

// Both developed halves, their foot cut curves, sheets and screen positions.
struct Halves {
    PlanePoints Outline, HalfOutline;
    HalfTable HalfX, HalfY, ScreenX, ScreenY;
    std::array<int16_t, 3> CurveCount{};
    HalfTable CurveU, CurveV, CurveX, CurveY, CurveScreenX, CurveScreenY;
    std::array<pc::Bytes, 3> SheetSize;
    float WidthMax = 0, HeightMax = 0, SX = 0, SY = 0;
    // The corner of each half's picture in developed mm: the origin, or farther left and up where
    // the half reaches past it, so that its picture holds every point. Each half has its own, as
    // the scale fits each half's extent from its own corner.
    std::array<float, 3> OriginX{}, OriginY{};
};

struct Program : ground::MenuState, ground::OrderData {
    // The dimensions as the form leaves them: A, B, D2 mean sizes, HU and HO less half a
    // thickness, D1 and LS as entered, ALPHA in radians.
    float LS = 0, A = 0, B = 0, D2 = 0, D1 = 0, R2 = 0, R1 = 0, T = 0, ALPHA = 0, HU = 0, HO = 0, VS = 0;
    int16_t OutlineCount = 0;
    Model M;
    Halves H;
    // The form's value texts, in the order of its fields, and its way back from the order data.
    std::array<pc::Bytes, 10> FieldText;
    int16_t BackToLastField = 0;
    pc::Bytes InputStateBeforeForm;  // restored when the computation fails
};

// The system-data form, its order-data form and the K/H question; on H the thickness is taken
// off and InputState says the input is complete. End clears all program data.
void EnterSystemData(Program& p);
// The program: its menu over and over until choice 6.
[[noreturn]] void MainMenu(Program& p);

// The computation: the model in space, its bend angles and the developed halves. A geometry that
// cannot be built ends in a run-time error.
void ComputeDevelopment(Program& p);

// The halves are equal when the branch stands upright and its foot reaches as far either way.
bool EqualHalves(const Program& p);

// The parts of it, in their order.
void BuildModel(Program& p);
void BendAngles(Program& p);
void UnfoldHalves(Program& p);

// Steps of the foot cut curve for the pipe diameter D1 and the mean foot width B: at least 2, even.
int16_t CurveSteps(float D1, float B, float PI);
// The curve of a short foot edge on the pipe, points 0..n in the plane of its face: U along the
// straight edge from its lower end, V across it. Low and High are the heights of the edge's ends
// above the pipe axis, HighLateral the across-position of the higher end (see Model). A negative
// VS gives the list mirrored, from the higher end.
void CurvePoints(float VS, float D1, float Lean, int16_t n, float Low, float High, float HighLateral, RealTable& U,
                 RealTable& V);

}  // namespace kerbo_5
