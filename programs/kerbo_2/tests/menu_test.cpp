/*
 * Plays scripts of keys into the program and then reads the simulated screen, the printer and the
 * fields of a Program object owned by the test, which outlives the run. Keys go in as one string,
 * and a script that runs out while the program still wants input ends the run, so most checks see
 * the state at that point. The second half leaves the menu aside and wraps ComputeHalves around a
 * lambda, to check the wait screen, the order of the notes and the ways out. The hl functions hold
 * state common to all tests, which is why RunHook and the direct tests call hl::reset first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "kerbo_2/halvesmenu.h"
#include "kerbo_2/tests/fixture.h"
#include "randomkeys.h"
#include "testing.h"

namespace key = pc::key;
using namespace kerbo_2_test;
using pc::Bytes;

namespace {

// Passed by name to the shared Expect helpers as their picture of the menu, so a change of the
// menu's layout is made here once for these tests.
void ExpectMenu(const hl::Screen& s) {
    EXPECT_EQ(s.mode, 0);
    EXPECT_EQ(s.at(1, 2), 222);
    EXPECT_EQ(s.at(24, 78), 221);
    EXPECT_EQ(s.text(2, 15, 49), pc::cp("Programm zur Berechnung der Abwicklungsmaße eines"));
    EXPECT_EQ(s.text(3, 15, 42), "       Anschnittes rund/konisch  (2teilig)");
    // The 76 characters fill columns 3 to 78: 75 underscores, then 0xdd, which is 221, the same
    // right border character as at row 24.
    EXPECT_EQ(s.text(4, 3, 76), Bytes(75, '_') + "\xdd");
    // The entries stand on every second row: k = 1 gives row 8 and k = 6 gives row 18. The leading
    // blank is part of the compared text.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(s.text(2 * k + 6, 21, 39), " " + pc::cp(MenuEntries[k - 1])) << k;
    EXPECT_EQ(s.text(19, 20, 41), " " + Bytes(39, '_') + " ");
    EXPECT_EQ(s.text(21, 22, 32), pc::cp("Bitte wählen Sie (1/2/3/4/5/6) :"));
}

}  // namespace

TEST(Menu, BannerThenFramedMenu) {
    kerbo_2::Program p;
    auto r = RunProgram(p, "");
    // The script is empty, so the run ends at the first key the program asks for. The banner must
    // therefore pass by a pause, not by a key.
    EXPECT_TRUE(r.scriptExhausted);
    EXPECT_EQ(hl::pauses(), 1);
    ExpectMenu(hl::screen());
    EXPECT_FLOAT_EQ(p.PI, 3.1415926f);
    EXPECT_EQ(p.Display.FormFeed, 12);
    EXPECT_EQ(p.InputState, "");  // no input state is kept
}

TEST(Menu, ViewsAndPrintoutsRefusedBeforeAComputation) {
    kerbo_2::Program p;
    RunProgram(p, "2345" "7" + key::Up);
    ASSERT_NO_FATAL_FAILURE(ExpectChoicesRefused(ExpectMenu));
    // The answer field begins at column 55, just behind the prompt that ExpectMenu reads in
    // columns 22 to 53.
    EXPECT_EQ(hl::screen().text(21, 55, 3), " 0 ");
    EXPECT_TRUE(hl::printer().empty());
}

TEST(Menu, PresetsComputeTheHalves) {
    kerbo_2::Program p;
    RunProgram(p, ComputePresets);
    EXPECT_EQ(p.ResultsReady, "99");
    ExpectMenu(hl::screen());
    // The diameters entered are outside ones, 410 and 222 mm; less the 2 mm of sheet they give the
    // 408 and 220 expected here.
    EXPECT_FLOAT_EQ(p.Mean.D1, 408);
    EXPECT_FLOAT_EQ(p.Mean.D2, 408);
    EXPECT_FLOAT_EQ(p.MeanDZ, 220);
    EXPECT_EQ(p.L, 10000);
    EXPECT_EQ(p.T, 24);
    EXPECT_NEAR(p.ALPHA, 80 * 3.1415926f / 180, 1e-6);  // radians after the computation
    // All three follow from T = 24: 48 is 2 * 24, a half ends at division 12, and the outline ends
    // at 26 = 2 * (12 + 1), two curves of 13 points.
    EXPECT_EQ(p.Results.Strips.n, 48);
    EXPECT_EQ(p.Results.HalfLast, 12);
    EXPECT_EQ(p.Results.OutlineLast, 26);
    EXPECT_FALSE(p.Results.Sheet1.empty());
    EXPECT_FALSE(p.Results.Sheet2.empty());
}

TEST(Menu, EveryNewComputationStartsFromClearedDataAndThePresets) {
    kerbo_2::Program p;
    // material 3 and offset 3 in the first computation, then choice 1 again
    RunProgram(p, "1" + Times(3, Enter) + Home + "3" + Enter + Times(3, Enter) + Enter + "3" + Enter + Enter + Enter +
                      "H" + "1");
    // The script ends inside the second form, so these fields are read after the clearing and
    // before any new result could fill them.
    EXPECT_EQ(p.Material, "");
    EXPECT_EQ(p.ResultsReady, "");
    EXPECT_EQ(p.Results.Sheet1, "");
    EXPECT_EQ(p.Zc, 0);
    EXPECT_FLOAT_EQ(p.PI, 3.1415926f);
    EXPECT_FLOAT_EQ(p.Display.BoxWidth, 450);
    auto s = hl::screen();
    EXPECT_EQ(s.text(2, 18, 45), "++++++++++ EINGABE DER SYSTEMDATEN ++++++++++");
    EXPECT_EQ(s.text(8, 34, 3), " 0.");  // the offset field shows its preset again
}

TEST(Menu, EndInTheFormReturnsWithoutAComputation) {
    kerbo_2::Program p;
    // The form is left by End after an earlier successful computation, and the 2 that follows
    // shows whether the old results can still be viewed.
    RunProgram(p, ComputePresets + "1" + key::End + "2");
    EXPECT_EQ(p.InputState, "77");
    ExpectNothingComputedAtMenu(p, ExpectMenu);
}

TEST(Menu, NoClosedDevelopmentLeavesTheViewsRefused) {
    kerbo_2::Program p;
    // a cone of 40 degrees offset by 200 passes beside the pipe
    RunProgram(p, "1" + Times(3, Enter) + Home + "200" + Enter + Home + "40" + Enter + Times(2, Enter) +
                      Times(4, Enter) + "H" + "x" + "2345");
    EXPECT_EQ(p.ResultsReady, "");
    ExpectNoDevelopmentThenRefusals(ExpectMenu);
}

TEST(Menu, ConeWithItsApexBeforeThePipeHasNoClosedDevelopment) {
    struct Case {
        const char* beta;
        bool closed;
    } cases[] = {{"-30", false}, {"-20", true}, {"-80", false}};
    // A new Program for each case keeps the results of one angle from passing for those of the
    // next.
    for (const auto& c : cases) {
        kerbo_2::Program p;
        // The x answers the message where there is one. With -20 there is none, so the key goes to
        // the menu, where it is no choice and leaves the results as they are.
        RunProgram(p, ComputeWith(c.beta, "24") + "x");
        EXPECT_EQ(p.ResultsReady, c.closed ? "99" : "") << c.beta;
        bool message = false;
        // The message is gone from the final screen, so it is looked for in the screens recorded
        // at the key reads.
        for (const auto& w : hl::waits()) message |= w.text(12, 20, 41) == pc::cp(NoDevelopment);
        EXPECT_EQ(message, !c.closed) << c.beta;
    }
}

TEST(Menu, NegativeInclinationGivesTheMirroredCut) {
    kerbo_2::Program up, down;
    RunProgram(up, ComputePresets);
    RunProgram(down, "1" + Times(5, Enter) + Home + "-80" + Enter + Enter + Times(4, Enter) + "H");
    // Stops here on failure, since the rays and areas below mean nothing without a computation.
    ASSERT_EQ(down.ResultsReady, "99");
    EXPECT_LT(down.Xc, 0);
    // Even indices are generators and odd ones diagonals. The mirror turns generator k into 48 -
    // k, so ray 2 is compared with ray 46. A mirrored diagonal crosses its strip the other way and
    // has no partner in the list, hence the tolerance of 1e9, which in effect leaves the odd rays
    // out.
    for (int k = 0; k <= 48; ++k)
        EXPECT_NEAR(down.Results.Ray(k), up.Results.Ray(k % 2 == 0 ? 48 - k : k), k % 2 == 0 ? 0.05 : 1e9);
    // The mirror also exchanges the halves, so area 1 of one cut is held against area 2 of the
    // other, within a ten-thousandth.
    EXPECT_NEAR(down.Results.Area1, up.Results.Area2, up.Results.Area2 * 1e-4);
}

TEST(Menu, RunTimeErrorOfADegenerateGeometryEndsAtTheMenu) {
    kerbo_2::Program p;
    // a cylinder of 5 mm less 1 mm of sheet: no point on its circle, a division by zero
    RunProgram(p, "1" + Enter + Home + "5" + Enter + Times(2, Enter) + Home + "0" + Enter + Times(2, Enter) + Enter +
                      Enter + Home + "1" + Enter + Enter + "H" + "2");
    ExpectRunErrorThenMenu(p, ExpectMenu);
}

TEST(Menu, SixClearsEverythingAndStartsTheProgramMenu) {
    kerbo_2::Program p;
    auto r = RunProgram(p, ComputePresets + "6");
    // The program to start is recorded in the result of the run, and the fields of p can still be
    // read to see what was cleared before leaving.
    EXPECT_EQ(r.startedProgram, "lenkpult");
    EXPECT_EQ(p.ResultsReady, "");
    EXPECT_EQ(p.Mean.D1, 0);
    EXPECT_EQ(p.Results.Sheet1, "");
    EXPECT_EQ(DisplayColors.ColorFlag, 0);
}

TEST(Menu, MissingProgramMenuShowsTheErrorAndTheProgramGoesOn) {
    kerbo_2::Program p;
    auto r = RunWithoutPrograms(ComputePresets + "6" + "2", [&] { kerbo_2::MainMenu(p); });
    EXPECT_TRUE(r.scriptExhausted);
    EXPECT_EQ(r.startedProgram, "");
    ExpectRunErrorThenMenu(p, ExpectMenu);
}

TEST(RandomKeys, Survive) {
    EXPECT_TRUE(randomkeys::Survives(freshStart, [] {
        // Built anew on each call, so that no input or result is carried over from one run to
        // another.
        auto p = std::make_unique<kerbo_2::Program>();
        kerbo_2::MainMenu(*p);
    }));
}

// The computation of choice 1 of every program developed in two halves, around a stand-in
// computation that fills the notes as it goes.
namespace {

// What one call of ComputeHalves left behind. The initial values also stand for a call that did
// not come back: viewable stays false when the computation throws or the program ends.
struct HookRun {
    hl::Result run;
    bool viewable = false;
    hl::Screen during;  // the screen as the computation ran
    int error = 0;      // the run-time error passed on
};

// Runs ComputeHalves with a computation that does nothing but record the screen, set the notes and
// then return the outcome or raise an overflow. The single key x is there for an outcome that
// waits for one.
HookRun RunHook(kerbo_2::DevelopmentOutcome outcome, const kerbo_2::ComputationNotes& notes, int16_t T,
                bool raise = false) {
    HookRun h;
    hl::reset();
    hl::keys("x");
    // Handed over empty and filled only inside the computation, so the expected lines appear only
    // if ComputeHalves reads the notes after the computation has run.
    kerbo_2::ComputationNotes told;
    h.run = hl::run([&] {
        // The catch stands inside the run, so the error is noted here and does not reach hl::run.
        // The notes are already set when it is raised, which lets a test see that they are shown
        // all the same.
        try {
            h.viewable = kerbo_2::ComputeHalves(
                [&] {
                    h.during = hl::screen();
                    told = notes;
                    if (raise) pc::raise(pc::ErrOverflow);
                    return outcome;
                },
                told, T);
        } catch (const pc::RunError& e) {
            h.error = e.number;
        }
    });
    return h;
}

// The screen's rows one after the other: a line that runs on into the next row stays whole.
Bytes AllRows(const hl::Screen& s) {
    Bytes all;
    for (int row = 1; row <= 25; ++row) all += s.row(row);
    return all;
}

const Bytes Widening = "Fehler:rk2>rk1 !!!!", OddNote = " **** Teilung nicht durch 2 teilbar ****";

}  // namespace

TEST(ComputeHalves, WaitScreenThenTheNotesOnceEach) {
    struct Case {
        kerbo_2::ComputationNotes notes;
        bool raise;
    } cases[] = {{{0, false}, false}, {{3, false}, false}, {{2, false}, true}, {{14, false}, false}};
    for (const Case& c : cases) {
        const HookRun h = RunHook(kerbo_2::DevelopmentOutcome::Developed, c.notes, 24, c.raise);
        EXPECT_EQ(h.during.at(1, 2), 222) << c.notes.WideningBody;  // the half-block frame
        EXPECT_EQ(h.during.text(12, 30, 20), "*** BITTE WARTEN ***");
        EXPECT_EQ(h.viewable, !c.raise);
        EXPECT_EQ(h.error, c.raise ? pc::ErrOverflow : 0);
        EXPECT_TRUE(hl::waits().empty());
        // after the wait text, one line each; the screen scrolls up once they pass its last row
        const hl::Screen s = hl::screen();
        // With 14 notes the last one is written in row 25 and the line feed after it scrolls by 12
        // + 14 - 25 = 1, so the first note is found in row 11. With 3 notes the difference is
        // negative and nothing scrolls.
        const int scrolled = std::max(0, 12 + c.notes.WideningBody - 25);
        // The first note continues the row of the wait text, which fills columns 30 to 49, and so
        // starts at column 50; the later ones start at column 1.
        for (int k = 0; k < c.notes.WideningBody; ++k)
            EXPECT_EQ(s.text(12 + k - scrolled, k == 0 ? 50 : 1, 19), Widening) << k;
        const Bytes all = AllRows(s);
        int told = 0;
        // Counting over the whole screen also catches a note repeated in a place the loop above
        // does not look at.
        for (size_t at = all.find(Widening); at != Bytes::npos; at = all.find(Widening, at + 1)) ++told;
        EXPECT_EQ(told, c.notes.WideningBody);
        EXPECT_EQ(all.find(OddNote), Bytes::npos);
    }
}

TEST(ComputeHalves, NoClosedDevelopmentIsShownUntilAKey) {
    const HookRun h = RunHook(kerbo_2::DevelopmentOutcome::NoClosedDevelopment, {2, false}, 24);
    EXPECT_TRUE(h.run.returned);
    EXPECT_FALSE(h.viewable);
    ASSERT_EQ(hl::waits().size(), 1u);
    EXPECT_EQ(hl::waits()[0].text(12, 20, 41), pc::cp(NoDevelopment));
}

TEST(ComputeHalves, UnevenHalvesEndTheProgramAfterTheNotes) {
    const HookRun h = RunHook(kerbo_2::DevelopmentOutcome::HalvesUneven, {1, true}, 5);
    // Neither returned nor out of keys nor replaced by another program: the three checks together
    // mean that the program ended itself.
    EXPECT_FALSE(h.run.returned);
    EXPECT_FALSE(h.run.scriptExhausted);
    EXPECT_EQ(h.run.startedProgram, "");
    EXPECT_TRUE(hl::waits().empty());
    const Bytes all = AllRows(hl::screen());
    const size_t wait = all.find("*** BITTE WARTEN ***"), widening = all.find(Widening), odd = all.find(OddNote),
                 stop = all.find(pc::cp(" Datenfeld läßt sich nicht in gleichgroße Blöcke teilen"));
    // A text that is not found gives npos, the largest size_t, which fails as the left side of a
    // comparison below but would pass as the right side. The last text therefore needs its own
    // check.
    ASSERT_NE(stop, Bytes::npos);
    EXPECT_LT(wait, widening);
    EXPECT_LT(widening, odd);
    EXPECT_LT(odd, stop);
}

TEST(ShowNoDevelopment, MessageThenAKey) {
    hl::reset();
    hl::keys("x");
    auto r = hl::run([] { kerbo_2::ShowNoDevelopment(); });
    EXPECT_TRUE(r.returned);
    auto s = hl::screen();
    EXPECT_EQ(s.text(12, 20, 41), pc::cp("Keine geschlossene Abwicklung möglich !!!"));
    EXPECT_EQ(s.text(13, 20, 38), pc::cp(" ---> VS, DZ oder DELTA kleiner wählen"));
    EXPECT_EQ(s.text(23, 30, 21), pc::cp("Bitte Taste drücken !"));
    EXPECT_EQ(hl::waits().size(), 1u);  // the key was taken
}

TEST(SplitIntoHalves, OddCountStopsTheProgramWithTheMessage) {
    hl::reset();
    auto r = hl::run([&] { kerbo_2::StopOnUnevenHalves(5); });
    // The same three signs of a program that ended itself as in the test through ComputeHalves,
    // here for the stop alone.
    EXPECT_FALSE(r.returned);
    EXPECT_FALSE(r.scriptExhausted);
    EXPECT_EQ(r.startedProgram, "");
    EXPECT_EQ(hl::screen().text(1, 1, 55), pc::cp(" Datenfeld läßt sich nicht in gleichgroße Blöcke teilen"));
    EXPECT_EQ(hl::screen().text(2, 1, 16), " Feldelemente = ");
    EXPECT_EQ(hl::screen().text(2, 29, 20), pc::cp("Anzahl der Blöcke = "));
}
