#include "kerbo_3/kerbo_3.h"

namespace kerbo_3 {

std::optional<float> ConeEntryRoot(const kerbo_2::RootCandidates& c) {
    // Both roots solve the squared equation; a root whose radius comes out negative lies on the
    // mirrored cone beyond the apex. Below the foot the radius exceeds R1, and the cut is still
    // there, so no bound by R1. Of the roots ahead of the small end the first one met counts,
    // whichever way the line runs past its point nearest the axis.
    auto radius = [&](float t) { return c.R1 - c.TanDelta * (c.Cy + c.m * t); };
    // a small end inside the main body is no branch of it
    const float rp = radius(c.Tp);
    if (rp > 0 && rp * rp > c.Dist * c.Dist + c.Tp * c.Tp) return std::nullopt;
    std::optional<float> t;
    for (const float x : {c.X1, c.X2}) {
        const float ahead = (x - c.Tp) * c.Forward;
        if (radius(x) >= 0 && ahead > 0 && (!t || ahead < (*t - c.Tp) * c.Forward)) t = x;
    }
    return t;
}

}  // namespace kerbo_3
