/*
 * Drives the main menu with scripted key strings and checks the screen, the beeps and the fields
 * each run leaves in Program. Each test builds its own Program, while screen, printer and waits
 * are read from the hl recorder, so the checks stand directly after the run they concern.
 * ExpectMenu is the common end state: tests call it on the current screen or hand it to the
 * fixture's helpers, which check refusals and error returns against it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kerbo_3/tests/fixture.h"
#include "randomkeys.h"
#include "testing.h"

namespace key = pc::key;
using namespace kerbo_3_test;
using pc::Bytes;

namespace {

void ExpectMenu(const hl::Screen& s) {
    EXPECT_EQ(s.mode, 0);
    EXPECT_EQ(s.at(1, 2), 222);
    EXPECT_EQ(s.text(2, 15, 49), pc::cp("Programm zur Berechnung der Abwicklungsmaße eines"));
    EXPECT_EQ(s.text(3, 15, 47), "  Anschnittes konisch/konisch(rund)  (2teilig) ");
    EXPECT_EQ(s.text(4, 3, 75), Bytes(75, '_'));
    // Entries stand on every second row, from 2 * 1 + 6 = 8 to 2 * 6 + 6 = 18, which keeps them
    // between the rules on rows 4 and 19.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(s.text(2 * k + 6, 22, 38), pc::cp(MenuEntries[k - 1])) << k;
    EXPECT_EQ(s.text(19, 21, 39), Bytes(39, '_'));
    EXPECT_EQ(s.text(21, 22, 32), pc::cp("Bitte wählen Sie (1/2/3/4/5/6) :"));
}

}  // namespace

TEST(Menu, BannerThenFramedMenu) {
    kerbo_3::Program p;
    auto r = RunProgram(p, "");
    EXPECT_TRUE(r.scriptExhausted);
    EXPECT_EQ(hl::pauses(), 1);
    ExpectMenu(hl::screen());
    EXPECT_EQ(p.PI, 3.1416f);
    EXPECT_EQ(p.Display.FormFeed, 12);
    EXPECT_EQ(p.InputState, "");  // no input state is kept
}

TEST(Menu, ViewsAndPrintoutsRefusedBeforeAComputation) {
    kerbo_3::Program p;
    // 2 to 5 need results that do not exist yet; 7 and Up are not choices of the menu at all.
    RunProgram(p, "2345" "7" + key::Up);
    // A fatal failure inside a helper only leaves the helper, so without this wrapper the test
    // would run on to the printer check.
    ASSERT_NO_FATAL_FAILURE(ExpectChoicesRefused(ExpectMenu));
    EXPECT_TRUE(hl::printer().empty());
}

TEST(Menu, PresetsComputeTheHalves) {
    kerbo_3::Program p;
    RunProgram(p, ComputePresets);
    EXPECT_EQ(p.ResultsReady, "99");
    ExpectMenu(hl::screen());
    // the mean diameters; height and YH as entered
    EXPECT_FLOAT_EQ(p.Mean.DK1, 398);
    // Outer diameter less the preset sheet thickness of 2 mm: 300 - 2 = 298, and 212 - 2 = 210 for
    // the branch.
    EXPECT_FLOAT_EQ(p.Mean.DK2, 298);
    EXPECT_FLOAT_EQ(p.MeanDZ, 210);
    EXPECT_EQ(p.H, 700);
    EXPECT_EQ(p.YH, 327);
    EXPECT_FLOAT_EQ(p.Yc, std::cos(75 * 3.1416f / 180) * 500 + 327);
    EXPECT_EQ(p.ALPHA, 75 * 3.1416f / 180);  // radians after the computation, in the program's pi
    EXPECT_EQ(p.BETA, 4 * 3.1416f / 180);
    EXPECT_EQ(p.Results.Strips.n, 48);
    EXPECT_EQ(p.Results.OutlineLast, 26);
    EXPECT_FALSE(p.Results.Sheet1.empty());
    EXPECT_FALSE(p.Results.Sheet2.empty());
}

TEST(Menu, EveryNewComputationStartsFromClearedDataAndThePresets) {
    kerbo_3::Program p;
    // material 3 and offset 30 in the first computation, then choice 1 again
    RunProgram(p, "1" + FieldKeys({.VS = "30"}) + Enter + "3" + Enter + Enter + Enter + "H" + "1");
    // The script runs out in the second form before anything is typed there, so these values are
    // what choice 1 itself leaves behind.
    EXPECT_EQ(p.Material, "");
    EXPECT_EQ(p.ResultsReady, "");
    EXPECT_EQ(p.Results.Sheet1, "");
    EXPECT_EQ(p.Zc, 0);
    EXPECT_EQ(p.PI, 3.1416f);
    EXPECT_FLOAT_EQ(p.Display.BoxWidth, 450);
    const auto s = hl::screen();
    EXPECT_EQ(s.text(2, 18, 45), "++++++++++ EINGABE DER SYSTEMDATEN ++++++++++");
    EXPECT_EQ(s.text(12, 34, 3), " 0.");  // the offset field shows its preset again
}

TEST(Menu, EndInTheFormReturnsWithoutAComputation) {
    kerbo_3::Program p;
    // The closing 2 asks for the view, so halves left over from the first computation would show
    // up here.
    RunProgram(p, ComputePresets + "1" + key::End + "2");
    EXPECT_EQ(p.InputState, "77");
    ExpectNothingComputedAtMenu(p, ExpectMenu);
}

TEST(Menu, NoClosedDevelopmentLeavesTheViewsRefused) {
    kerbo_3::Program p;
    // a wide cone offset by 200 passes beside the main cone
    RunProgram(p, ComputeWith({.VS = "200", .BETA = "20"}) + "x" + "2345");
    EXPECT_EQ(p.ResultsReady, "");
    ExpectNoDevelopmentThenRefusals(ExpectMenu);
}

TEST(Menu, RunTimeErrorOfADegenerateGeometryEndsAtTheMenu) {
    // With BETA 0 the second circle is no wider than the first: tan 0 * 200 + 2 = 2 mm, a
    // circumference of about 6.3 mm.
    kerbo_3::Program p;
    // a branch of 3 mm less 1 mm of sheet: no point on its circle, a division by zero
    RunProgram(p, "1" + FieldKeys({.DZ = "3", .BETA = "0"}) + Enter + Enter + Home + "1" + Enter + Enter + "H" + "2");
    ExpectRunErrorThenMenu(p, ExpectMenu);
}

TEST(Menu, SixClearsEverythingAndStartsTheProgramMenu) {
    kerbo_3::Program p;
    auto r = RunProgram(p, ComputePresets + "6");
    EXPECT_EQ(r.startedProgram, "lenkpult");  // the machine drops the extension
    EXPECT_EQ(p.ResultsReady, "");
    EXPECT_EQ(p.Mean.DK1, 0);
    EXPECT_EQ(p.Results.Sheet1, "");
    // DisplayColors is not a member of p, so its clearing has to be checked separately.
    EXPECT_EQ(DisplayColors.ColorFlag, 0);
}

TEST(Menu, MissingProgramMenuShowsTheErrorAndTheProgramGoesOn) {
    kerbo_3::Program p;
    auto r = RunWithoutPrograms(ComputePresets + "6" + "2", [&] { kerbo_3::MainMenu(p); });
    EXPECT_TRUE(r.scriptExhausted);
    EXPECT_EQ(r.startedProgram, "");
    ExpectRunErrorThenMenu(p, ExpectMenu);
    // The menu goes on after the failed start, so pi must hold its working value here and not a
    // cleared 0.
    EXPECT_EQ(p.PI, 3.1416f);
}

TEST(RandomKeys, Survive) {
    EXPECT_TRUE(randomkeys::Survives(freshStart, [] {
        // Built inside the lambda, so that no call inherits fields from the one before.
        auto p = std::make_unique<kerbo_3::Program>();
        kerbo_3::MainMenu(*p);
    }));
}
