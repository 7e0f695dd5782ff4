// The two-part conical transition between two circles placed and turned in space: its input,
// its strip development and the two halves fitted to their sheets.
#pragma once

#include <cstdint>

#include "kerbo_2/development.h"
#include "kerbo_2/points.h"
#include "kerbo_5/placement.h"
#include "shared.h"

namespace spitzo {

using kerbo_2::PlanePoints;
using kerbo_2::RealTable;
using kerbo_2::SpacePoints;

// The four corners of every strip in its own plane frame: rows 0..Last, corners 0..3.
using kerbo_2::CornerTable;

// Work tables of the strip development, made once after the program data were cleared.
constexpr int16_t WorkTablesMade = 77;  // UnfoldWork::Guard once they are made
struct UnfoldWork {
    int16_t Guard = 0;  // WorkTablesMade once made
    int16_t N = 0;      // generator count, a multiple of T
    int16_t m = 0;      // generators per division
    float S1 = 0, S2 = 0;
    SpacePoints Circle1, Circle2;
    RealTable GenLen, Ang1, Ang2;
    CornerTable StripX, StripY;
    RealTable DevX1, DevY1, DevX2, DevY2;
};

// The diameters of the two circles.
struct Sizes {
    float D1 = 0, D2 = 0;
};

struct Transition {
    float XP = 0, YP = 0, ZP = 0;  // circle 2's centre
    // the diameters as typed, and less the sheet thickness as the computation takes them
    Sizes Outside, Mean;
    int16_t T = 0;
    // the turns of the circles about y, then z: the computation turns the degrees into radians
    kerbo_5::Placement Turn;

    int16_t ArraysReady = 0;  // ground::state::ArraysAllocated once the result tables are made
    float TL1 = 0, TL2 = 0;
    PlanePoints Curve1, Curve2;  // developed divisions 0..T, before fitting
    RealTable Ray;               // 2k: generator at division k, 2k + 1: curve 1 at k to curve 2 at k + 1
    // curve 1 is the halves' "cut" side, curve 2 their "rim": HalfX1 = CutHalfX, HalfX2 = RimHalfX
    kerbo_2::TwoHalves Halves;
    UnfoldWork Work;
    kerbo_2::ComputationNotes Notes;
};

// Chord lengths of both circles and, for strip k, the angles in space of chord k of each circle
// with generator k (radians). Circle points 0..N.
void ConeStripAngles(int16_t N, float PI, float& S1, float& S2, RealTable& Ang1, RealTable& Ang2,
                     const SpacePoints& Circle1, const SpacePoints& Circle2);

// Generators for the larger mean circumference: one per 20 mm, at most 100, a multiple of T.
int16_t GeneratorCount(float D1, float D2, int16_t T, float PI);

// Builds both circles in space, lays the strips flat one after the other and samples the
// divisions: Curve1, Curve2, Ray, TL1, TL2. Takes the turns in radians from their degrees. Notes
// says an odd division count.
void UnfoldConeTransition(Transition& c, float PI);

// The result tables, large enough for every division count the form allows.
void AllocateResults(Transition& c);

// The unfolding, both halves fitted to their sheets and scaled for the screen with the pixel
// aspect 2.35. No half when the division count cannot be halved. Nothing is shown.
kerbo_2::DevelopmentOutcome ComputeDevelopment(Transition& c, float PI, DisplayProfile& Display);

// The two halves are mirror images: one printed half stands for both.
bool EqualHalves(const Transition& c);

}  // namespace spitzo
