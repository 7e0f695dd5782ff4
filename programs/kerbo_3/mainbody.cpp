#include "kerbo_3/kerbo_3.h"

namespace kerbo_3 {

std::optional<float> ConeEntryRoot(const kerbo_2::RootCandidates& c) {
    // Both roots solve the squared equation; a root whose radius comes out negative lies on the
    // mirrored cone beyond the apex. Below the foot the radius exceeds R1, and the cut is still
    // there, so no bound by R1.
    auto onCone = [&](float t) { return c.R1 - c.TanDelta * (c.Cy + c.m * t) >= 0; };
    std::optional<float> t;
    for (const float x : {c.X1, c.X2})
        if (onCone(x) && (!t || x > *t)) t = x;
    return t;
}

}  // namespace kerbo_3
