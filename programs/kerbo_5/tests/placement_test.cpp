// The page of the turns on its own, and the turns in radians and back as the listings show them.
#include <gtest/gtest.h>

#include <array>

#include "kerbo_5/placement.h"
#include "kit.h"

namespace {

namespace hl = pc::headless;
namespace key = pc::key;
using kit::At;
using kit::Shows;
using pc::Bytes;
const Bytes Enter = key::Enter;
Bytes Retype(const char* value) { return key::Home + value + Enter; }

constexpr auto Texts = kerbo_5::TurnTexts("9. HEADING", "   Section one", "   Section two");

struct Walk {
    kerbo_5::Turns typed;
    std::array<Bytes, kerbo_5::TurnFieldCount> texts;
    ground::WalkEnd end = ground::WalkEnd::Accepted;
    hl::Result result;
};

Walk RunPage(const Bytes& keys) {
    Walk w;
    w.texts = {"-5", " 6", " 7", "-8"};  // what the texts kept from an earlier form
    const ground::FormPage page = kerbo_5::TurnsPage("TITLE", Texts, w.typed);
    hl::reset();
    hl::keys(keys);
    w.result = hl::run([&] { w.end = ground::WalkFormPage(page, w.texts); });
    return w;
}

TEST(TurnsPage, ShowsTheProgramsTextsAndTheFourTurns) {
    RunPage(kit::Enters(4));
    const hl::Screen& s = At(0);
    EXPECT_TRUE(Shows(s, 5, 4, "9. HEADING"));
    EXPECT_TRUE(Shows(s, 7, 4, "   Section one"));
    EXPECT_TRUE(Shows(s, 12, 4, "   Section two"));
    EXPECT_TRUE(Shows(s, 9, 7, "Drehung um die Y-Achse (PHI1) :  -5"));
    EXPECT_TRUE(Shows(s, 10, 7, "Drehung um die Z-Achse (PSI1) :  6...."));
    EXPECT_TRUE(Shows(s, 14, 7, "Drehung um die Y-Achse (PHI2) :  7...."));
    EXPECT_TRUE(Shows(s, 15, 7, "Drehung um die Z-Achse (PSI2) : -8.... Grad"));
}

// Each turn is kept as typed, its sign too. Beyond 40 degrees either way the field takes the
// next value typed; Up out of the first field leaves the page, End at once.
TEST(TurnsPage, WaysThroughThePage) {
    struct Case {
        const char* what;
        Bytes keys;
        ground::WalkEnd end;
        kerbo_5::Turns typed;
    } cases[] = {
        {"the kept texts", kit::Enters(4), ground::WalkEnd::Accepted, {-5, 6, 7, -8}},
        {"40 either way",
         Retype("40") + Retype("-40") + Retype("40") + Retype("-40"),
         ground::WalkEnd::Accepted,
         {40, -40, 40, -40}},
        {"PHI1 40.01", Retype("40.01") + Retype("1") + kit::Enters(3), ground::WalkEnd::Accepted, {1, 6, 7, -8}},
        {"PSI1 -41", Enter + Retype("-41") + Retype("2") + kit::Enters(2), ground::WalkEnd::Accepted, {-5, 2, 7, -8}},
        {"PHI2 45", kit::Enters(2) + Retype("45") + Retype("3") + Enter, ground::WalkEnd::Accepted, {-5, 6, 3, -8}},
        {"PSI2 -40.5", kit::Enters(3) + Retype("-40.5") + Retype("4"), ground::WalkEnd::Accepted, {-5, 6, 7, 4}},
        {"Up out of the first field", key::Up, ground::WalkEnd::Up, {-5, 0, 0, 0}},
        {"Up from a later field", Enter + key::Up + kit::Enters(4), ground::WalkEnd::Accepted, {-5, 6, 7, -8}},
        {"End unchecked", key::Home + "50" + key::End, ground::WalkEnd::End, {50, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Walk w = RunPage(c.keys);
        EXPECT_FALSE(w.result.scriptExhausted) << c.what;
        EXPECT_EQ(w.end, c.end) << c.what;
        EXPECT_EQ(w.typed.PHI1, c.typed.PHI1) << c.what;
        EXPECT_EQ(w.typed.PSI1, c.typed.PSI1) << c.what;
        EXPECT_EQ(w.typed.PHI2, c.typed.PHI2) << c.what;
        EXPECT_EQ(w.typed.PSI2, c.typed.PSI2) << c.what;
    }
}

// The computation's radians: single precision with the program's pi, the turns about y the other
// way round; listed back they show the turns as typed.
TEST(Turns, RadiansAndBack) {
    const float PI = 3.1416f;
    const kerbo_5::Turns typed[] = {{10, -12.5f, 40, 0}, {-40, 40, -0.5f, 33.33f}, {0, 0, 0, 0}};
    for (const kerbo_5::Turns& t : typed) {
        kerbo_5::Placement turn{t, {}};
        kerbo_5::TurnToRadians(turn, PI);
        EXPECT_EQ(turn.Radians.PHI1, -t.PHI1 * PI / 180) << t.PHI1;
        EXPECT_EQ(turn.Radians.PSI1, t.PSI1 * PI / 180) << t.PSI1;
        EXPECT_EQ(turn.Radians.PHI2, -t.PHI2 * PI / 180) << t.PHI2;
        EXPECT_EQ(turn.Radians.PSI2, t.PSI2 * PI / 180) << t.PSI2;
        EXPECT_EQ(turn.Degrees.PHI1, t.PHI1);  // the typed turns stay
        const kerbo_5::Turns listed = kerbo_5::ListedTurns(turn.Radians, PI);
        const float back[] = {listed.PHI1, listed.PSI1, listed.PHI2, listed.PSI2};
        const float as[] = {t.PHI1, t.PSI1, t.PHI2, t.PSI2};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(pc::usingText("###.##", {back[k]}), pc::usingText("###.##", {as[k]})) << as[k];
    }
}

}  // namespace
