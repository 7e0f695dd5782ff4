#include "kerbo_1/ground/menustate.h"
#include "spitzo/transition.h"

namespace spitzo {

void AllocateResults(Transition& c) {
    c.Curve1 = PlanePoints(124);
    c.Curve2 = PlanePoints(124);
    c.Ray = RealTable(242);
    kerbo_2::AllocateHalves(c.Halves, 120);
    c.ArraysReady = ground::state::ArraysAllocated;
}

kerbo_2::DevelopmentOutcome ComputeDevelopment(Transition& c, float PI, DisplayProfile& Display) {
    if (c.ArraysReady != ground::state::ArraysAllocated) AllocateResults(c);
    UnfoldConeTransition(c, PI);
    Display.PixelAspect = 2.35f;
    const UnfoldWork& w = c.Work;
    if (!kerbo_2::FitHalves(c.Curve1, c.Curve2, c.T, w.DevX1, w.DevY1, w.DevX2, w.DevY2, w.N, Display, c.Halves))
        return kerbo_2::DevelopmentOutcome::HalvesUneven;
    return kerbo_2::DevelopmentOutcome::Developed;
}

bool EqualHalves(const Transition& c) {
    // the plane y = 0 mirrors one half onto the other only when the circles are turned alike in
    // it: otherwise the strips twist, and each half's diagonals are the mirror of the other's
    // crossing ones
    const kerbo_5::Turns& turn = c.Turn.Radians;
    return c.YP == 0 && turn.PSI1 == 0 && turn.PSI2 == 0 && turn.PHI1 == turn.PHI2;
}

}  // namespace spitzo
