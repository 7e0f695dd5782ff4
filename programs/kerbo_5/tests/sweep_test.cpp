// Every input the form accepts, at the limits of its fields, ends in finite results or in a
// run-time error: never in an infinity or NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kerbo_5/checks.h"
#include "kerbo_5/kerbo_5.h"
#include "kerbo_5/tests/transition_fixture.h"

namespace {
using namespace transition_test;
using kerbo_5::Program;

// Goes over all stored values, not just the rows in use, so a cell that the computation leaves
// unwritten has to be finite as well.
bool Finite(const kerbo_2::HalfTable& t) {
    for (float v : t.v)
        if (!std::isfinite(v)) return false;
    return true;
}

// The three coordinates are kept in separate lists, so one bad value in any of them fails the
// whole table.
bool Finite(const kerbo_2::SpacePoints& t) {
    for (const auto* c : {&t.xs, &t.ys, &t.zs})
        for (float v : *c)
            if (!std::isfinite(v)) return false;
    return true;
}

bool Finite(const kerbo_2::RealTable& t) {
    for (float v : t.v)
        if (!std::isfinite(v)) return false;
    return true;
}

// Every number the screens, pictures and printouts read.
bool ResultsFinite(const Program& p) {
    const auto& m = p.M;
    const auto& h = p.H;
    // The bend angle tables are read from index 1; entry 0 is not looked at.
    for (int k = 1; k <= 4; ++k)
        if (!Finite(m.BendAngle[k])) return false;
    for (const auto& e : m.EdgeLength)
        for (float v : e)
            if (!std::isfinite(v)) return false;
    for (float v : m.SeamLength)
        if (!std::isfinite(v)) return false;
    // Finite is not enough for the two scales. A scale of 0 would pass isfinite and still draw all
    // points of a picture on one line, so both must be above 0.
    return Finite(m.FootPoints) && Finite(m.CirclePoints) && Finite(m.RayLength) && Finite(h.HalfX) &&
           Finite(h.HalfY) && Finite(h.ScreenX) && Finite(h.ScreenY) && Finite(h.CurveU) && Finite(h.CurveV) &&
           Finite(h.CurveX) && Finite(h.CurveY) && Finite(h.CurveScreenX) && Finite(h.CurveScreenY) &&
           std::isfinite(h.SX) && std::isfinite(h.SY) && h.SX > 0 && h.SY > 0;
}

// The values as stored by the form: outside sizes, the angle in radians. False when a check of
// the form refuses them.
bool Accepted(Program& p) {
    // All values are already set when the first field is checked, so a check may compare its field
    // with ones that come later in the form. The first refusal ends the loop.
    for (int16_t f = 0; f < kerbo_5::FieldCount; ++f)
        if (kerbo_5::CheckSystemField(p, f).refused) return false;
    return true;
}

// Runs 78,732 combinations of small, ordinary and very large values through the same steps as the
// form: check, take off the thickness, compute. Combinations that the checks refuse are skipped,
// and a run-time error counts as a proper end. Whatever is left must give finite results.
TEST(Sweep, AcceptedInputsGiveFiniteResultsOrARunTimeError) {
    const float big = 99999, PI = 3.14159f;
    long accepted = 0, errors = 0;
    for (float LS : {1.0f, 600.0f, big})
        for (float A : {0.01f, 552.0f, big})
            for (float B : {0.01f, 252.0f, big})
                for (float D2 : {0.01f, 323.0f, big})
                    for (float T : {8.0f, 48.0f})
                        for (float D1 : {0.01f, 353.0f, big})
                            for (float alpha : {-45.0f, 4.0f, 45.0f})
                                for (float hu : {0.01f, 0.5f, 1.0f})
                                    for (float ho : {0.01f, 1.0f})
                                        for (float vs : {-1.0f, 0.0f, 1.0f})
                                            for (float s : {0.01f, 2.0f, 20.0f}) {
                                                // The presets supply PI and the display area; the
                                                // sizes are then replaced by outside sizes, with no
                                                // thickness taken off yet.
                                                Program p = Mean({});
                                                p.LS = LS, p.A = A, p.B = B, p.D2 = D2, p.T = T, p.D1 = D1;
                                                p.ALPHA = PI * alpha / 180;
                                                // HU is a share of A, and HO a share of what HU
                                                // leaves, so together they do not go beyond A apart
                                                // from rounding. A = 552 with hu = 0.5 and ho = 1
                                                // gives 276 and 276; hu = 1 leaves 0 for HO.
                                                p.HU = A * hu;
                                                p.HO = (A - p.HU) * ho;
                                                // The shift reaches from one end of the room between
                                                // foot and pipe to the other: D1 = 353 and B = 252
                                                // give 176.5 - 126 = 50.5 to either side.
                                                p.VS = vs * (D1 / 2 - B / 2);
                                                // Written as a negated comparison so that a limit
                                                // that is NaN also skips the combination. A
                                                // thickness equal to the limit is skipped too.
                                                if (!Accepted(p) || !(s < kerbo_5::ThicknessLimit(p))) continue;
                                                // Has to follow the checks, which judge the outside
                                                // sizes; the computation works with the reduced
                                                // ones.
                                                kerbo_5::TakeOffThickness(p, s);
                                                ++accepted;
                                                try {
                                                    kerbo_5::ComputeDevelopment(p);
                                                } catch (const pc::RunError&) {
                                                    // After an error the results may be half written, so
                                                    // they are not examined.
                                                    ++errors;
                                                    continue;
                                                }
                                                // The first failure ends the sweep and prints the
                                                // combination. HU, HO and VS appear as they are
                                                // stored at that point, not as the factors of the
                                                // loops.
                                                ASSERT_TRUE(ResultsFinite(p))
                                                    << LS << " " << A << " " << B << " " << D2 << " " << T << " " << D1
                                                    << " " << alpha << " " << p.HU << " " << p.HO << " " << p.VS
                                                    << " s " << s;
                                            }
    // Keeps the sweep from passing without testing anything: enough combinations must get through
    // the checks, and at least one of them must compute without an error.
    EXPECT_GT(accepted, 1000);
    EXPECT_LT(errors, accepted);
}

// The checks of the form, each at its limit.
TEST(Checks, FieldLimits) {
    struct Case {
        const char* name;
        std::function<void(Program&)> set;
        int16_t field;
        bool refused;
        // The field the user is sent back to, which need not be the one checked. Cases that are
        // not refused hold 0 here, and it is not compared.
        int16_t reopen;
    };
    const Case cases[] = {
        {"T50", [](Program& p) { p.T = 50; }, kerbo_5::FieldT, true, kerbo_5::FieldT},
        {"T26", [](Program& p) { p.T = 26; }, kerbo_5::FieldT, true, kerbo_5::FieldT},
        {"T48", [](Program& p) { p.T = 48; }, kerbo_5::FieldT, false, 0},
        {"T4", [](Program& p) { p.T = 4; }, kerbo_5::FieldT, true, kerbo_5::FieldT},
        {"B400", [](Program& p) { p.B = 400; }, kerbo_5::FieldD1, true, kerbo_5::FieldD1},
        {"Alpha46", [](Program& p) { p.ALPHA = 46 * p.PI / 180; }, kerbo_5::FieldAlpha, true, kerbo_5::FieldAlpha},
        {"AlphaMinus45", [](Program& p) { p.ALPHA = -45 * p.PI / 180; }, kerbo_5::FieldAlpha, false, 0},
        // the socket below the foot, leaning either way, sends the user back to D1
        {"SocketBelowTheFootLeaningBack", [](Program& p) { p.ALPHA = -40 * p.PI / 180, p.LS = 100; },
         kerbo_5::FieldAlpha, true, kerbo_5::FieldD1},
        {"SocketBelowTheFootLeaningOn", [](Program& p) { p.ALPHA = 40 * p.PI / 180, p.LS = 100; }, kerbo_5::FieldAlpha,
         true, kerbo_5::FieldD1},
        {"HU0", [](Program& p) { p.HU = 0; }, kerbo_5::FieldHU, true, kerbo_5::FieldHU},
        {"HUAboveA", [](Program& p) { p.HU = 553; }, kerbo_5::FieldHU, true, kerbo_5::FieldHU},
        {"HOAboveTheRest", [](Program& p) { p.HO = 352; }, kerbo_5::FieldHO, true, kerbo_5::FieldHO},
        {"HOTheRest", [](Program& p) { p.HO = 351; }, kerbo_5::FieldHO, false, 0},
        {"VS60", [](Program& p) { p.VS = 60; }, kerbo_5::FieldVS, true, kerbo_5::FieldVS},
        {"VSMinus50", [](Program& p) { p.VS = -50; }, kerbo_5::FieldVS, false, 0},
    };
    for (const Case& c : cases) {
        // With no thickness taken off, the limits fall on the entered numbers: A = 552 and HU =
        // 201 leave 351, so HO = 351 passes and 352 is refused.
        Program p = Mean({.s = 0});  // the entered values
        p.ALPHA = 4 * p.PI / 180;
        // Comes after the presets and the angle, so that a case can replace any of them.
        c.set(p);
        const kerbo_5::Refusal r = kerbo_5::CheckSystemField(p, c.field);
        EXPECT_EQ(r.refused, c.refused) << c.name;
        if (c.refused) {
            EXPECT_EQ(r.Reopen, c.reopen) << c.name;
        }
    }
}

}  // namespace
