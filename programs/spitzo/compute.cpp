#include "spitzo/transition.h"

namespace spitzo {

void AllocateResults(Transition& c) {
    c.Curve1 = PlanePoints(124);
    c.Curve2 = PlanePoints(124);
    c.Ray = RealTable(242);
    kerbo_2::AllocateHalves(c.Halves, 120);
    c.ArraysReady = 99;
}

kerbo_2::DevelopmentOutcome ComputeDevelopment(Transition& c, float PI, DisplayProfile& Display) {
    if (c.ArraysReady != 99) AllocateResults(c);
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
    return c.YP == 0 && c.PSI1 == 0 && c.PSI2 == 0 && c.PHI1 == c.PHI2;
}

}  // namespace spitzo
