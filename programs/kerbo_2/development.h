// The strip development of a conical branch whose wide end is cut to fit a main body, in two
// halves, each fitted to its sheet and scaled for the screen.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "kerbo_2/intersect.h"
#include "kerbo_2/points.h"
#include "runtime.h"
#include "shared.h"

namespace kerbo_2 {

// What a development came to. A run-time error stays the run time's error.
enum class DevelopmentOutcome { Developed, NoClosedDevelopment, HalvesUneven };

// What a computation has to tell as it goes; its caller tells it once the computation has ended
// or raised a run-time error.
struct ComputationNotes {
    int16_t WideningBody = 0;   // once for every generator cut with a main body wider at its far end
    bool OddDivisions = false;  // a division count that cannot be halved
};

// The four corners of every strip in its own plane frame: rows 0..Last, corners 0..3.
struct CornerTable {
    std::vector<std::array<float, 4>> rows;
    int16_t Last = -1;

    CornerTable() = default;
    explicit CornerTable(int last) : rows(static_cast<size_t>(last + 1)), Last(static_cast<int16_t>(last)) {}
    float& operator()(int row, int corner) { return rows[detail::slot(row, Last)][detail::slot(corner, 3)]; }
};

// Work tables of one strip development at the fine point count n.
struct StripWork {
    int16_t n = 0;
    SpacePoints Rim3, Cut3;
    RealTable Gen, EdgeA, AngA, AngB, Ray3;
    float RimEdge = 0;
    CornerTable StripX, StripY;
    RealTable FineCutX, FineCutY, FineRimX, FineRimY;
};

// A development between two curves in two halves, each fitted to its own sheet, with one screen
// scale for both. The cut curve is curve 1, the rim curve 2.
struct TwoHalves {
    int16_t HalfLast = 0, OutlineLast = 0;
    HalfTable CutHalfX, CutHalfY, RimHalfX, RimHalfY;  // in the sheet position of each half
    PlanePoints Outline1, Outline2, Screen1, Screen2;
    float SX = 0, SY = 0;
    float Area1 = 0, BoxArea1 = 0, Area2 = 0, BoxArea2 = 0;
    pc::Bytes Sheet1, Sheet2;
};

struct Development : TwoHalves {
    PlanePoints CutPoints, RimPoints;  // unturned development at the division points 0..T
    RealTable ChordLen = RealTable(180);
    RealTable Ray;  // 2k: generator k, 2k + 1: cut point k to rim point k + 1
    float TL = 0, A = 0;
    StripWork Strips;
    ComputationNotes Notes;
};

// The half tables, outlines and screen outlines for T divisions.
void AllocateHalves(TwoHalves& r, int16_t T);

// Splits both curves (divisions 0..T) at T/2, closes each half along the rim and back along the
// cut curve, fits it to its sheet, scales both for the drawing area and writes the sheet
// positions back into the half tables. FineCut and FineRim are every developed point of the two
// curves, 0..n, division k at point k·n/T: each half's sheet holds all of its points. False, and
// nothing written, when the curves cannot be halved.
bool FitHalves(const PlanePoints& Cut, const PlanePoints& Rim, int16_t T, const RealTable& FineCutX,
               const RealTable& FineCutY, const RealTable& FineRimX, const RealTable& FineRimY, int16_t n,
               const DisplayProfile& Display, TwoHalves& r);

// Both developed halves have the same area (to 0.1 %) and need the same sheet.
bool HalvesAlike(const Development& r);

// The result tables for T divisions.
void AllocateResults(Development& r, int16_t T);

// Lays the strips of rows 1..n of StripX, StripY (each in its own frame: corner 0 at the origin,
// its first ray along x to corner 3, corners 1 and 2 at the ends of its second ray) out in the
// plane one after the other, each from the developed second ray of the one before. X1, Y1 and
// X2, Y2 get the two developed chains 0..n: the corners 0 and 1 of the strips, and the corners 3
// and 2. FirstRay is the first strip's first ray.
void LayStrips(int16_t n, CornerTable& StripX, CornerTable& StripY, float FirstRay, RealTable& X1, RealTable& Y1,
               RealTable& X2, RealTable& Y2, float PI);
// Lays strips 0..n-1 (StripX, StripY, Gen) out in the plane one after the other (FineCut, FineRim).
void UnrollStrips(StripWork& w, float PI);

// Builds the model in space, cuts it with the main body and unrolls it; fills CutPoints,
// RimPoints, ChordLen, Ray, TL and A, and turns ALPHA and BETA into radians in place. Err = 33
// when a generator gives no closed development. Notes counts the generators cut with a main body
// that widens (D2 > D1): it is still cut, and only told.
void BuildStripDevelopment(float& Xc, float& Yc, float& Zc, float& D1, float& D2, float& L, float& DZ, float& BETA,
                           float& ALPHA, int16_t& T, float& PI, int16_t& Err, Development& r,
                           const RootChoice& Choose = LargestRootNotAboveR1);

// The whole computation. Nothing else is filled when there is no closed development, and no
// half when the halves are uneven; Notes has what is to be told. Nothing is shown.
DevelopmentOutcome ComputeDevelopment(float& Xc, float& Yc, float& Zc, float& D1, float& D2, float& L, float& DZ,
                                      float& BETA, float& ALPHA, int16_t& T, float& PI, Development& r,
                                      const DisplayProfile& Display, const RootChoice& Choose = LargestRootNotAboveR1);

}  // namespace kerbo_2
