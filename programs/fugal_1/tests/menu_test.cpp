// The program body: the menu, a computation from the form, the clearing question, the way out.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "bitimage.h"
#include "fugal_1/pictures.h"
#include "program_fixture.h"
#include "randomkeys.h"

namespace {

using namespace transition_test;

TEST(MainMenu, ViewsAndPrintoutsRefusedBeforeAComputation) {
    fugal_1::Program p;
    RunProgram(p, "x2345" "7" + Up);
    const auto& w = hl::waits();
    ASSERT_EQ(w.size(), 7u);
    ExpectMenu(w[0]);
    for (size_t k = 1; k < 6; ++k) EXPECT_EQ(w[k].text(21, 55, 3), " " + pc::Bytes(1, "02345"[k - 1]) + " ") << k;
    EXPECT_EQ(p.ResultsReady, "");
}

TEST(MainMenu, PresetsComputed) {
    fugal_1::Program p;
    RunProgram(p, ComputeWith());
    EXPECT_EQ(p.ResultsReady, "99");
    EXPECT_EQ(p.InputState, "0");
    EXPECT_EQ(p.ArraysReady, 99);
    EXPECT_FLOAT_EQ(p.Mean.A, 600);
    EXPECT_FLOAT_EQ(p.Mean.B, 300);
    EXPECT_FLOAT_EQ(p.Mean.D, 431);
    EXPECT_FLOAT_EQ(p.XP, 600);
    EXPECT_FLOAT_EQ(p.YP, 100);
    EXPECT_EQ(p.T, 24);
    EXPECT_EQ(p.N, 17);
    EXPECT_FLOAT_EQ(p.Display.PixelAspect, 2.35f);
    ExpectMenu(hl::screen());
    EXPECT_EQ(p.SheetSize[1], Computed(Presets).SheetSize[1]);
}

TEST(MainMenu, ChoicesAfterAComputation) {
    struct Case {
        pc::Bytes keys;
        const char* shows;  // on the screen of the first key after the choice
        int row, col;
    } cases[] = {
        {"2", "Uebergangsabwicklung obere Haelfte", 2, 25},
        {"3", "*** EINGABEDATEN ***", 2, 30},
        {"4", " **** Drucker einschalten ****", 12, 22},
        {"5", " **** Drucker einschalten ****", 12, 22},
    };
    for (const Case& c : cases) {
        fugal_1::Program p;
        RunProgram(p, ComputeWith() + c.keys + "H");
        EXPECT_TRUE(Shows(hl::waits().back(), c.row, c.col, c.shows)) << c.keys;
    }
}

// Tilts entered on page 2 are kept for the next form, the presets of page 1 written again.
TEST(MainMenu, ClearingQuestion) {
    const Fields tilted{.PHI1 = "12", .PSI2 = "-7"};
    struct Case {
        pc::Bytes answer;
        const char* phi1;  // the PHI1 text on page 2 of the second form
    } cases[] = {{"n", " 12"}, {"N", " 12"}, {"j", ""}, {"J", ""}};
    for (const Case& c : cases) {
        fugal_1::Program p;
        RunProgram(p, ComputeWith(tilted) + "1" + c.answer + Home + "250" + Enter + Times(6, Enter) + Enter);
        const auto& w = hl::waits();
        const size_t question = w.size() - 13;  // the answer, Home, 250, seven Enters
        EXPECT_TRUE(Shows(w[question], 12, 22, "Alte Systemdaten löschen (J/N) ? :")) << c.answer;
        EXPECT_TRUE(Shows(w[question + 1], 8, 29, " 600")) << c.answer;  // page 1 preset again
        EXPECT_EQ(w.back().text(9, 39, 3) == " 12", c.phi1[0] != 0) << c.answer;
        EXPECT_EQ(p.FieldText[fugal_1::FieldPSI2], c.phi1[0] ? "-7" : "") << c.answer;
    }
}

// End in either page leaves without a computation; the old results go and the thickness is
// still taken off what the fields passed stored.
TEST(MainMenu, EndWithdrawsTheResults) {
    for (int fields : {0, 3, 7, 10}) {
        fugal_1::Program p;
        RunProgram(p, ComputeWith() + "1n" + Times(fields, Enter) + End + "2");
        EXPECT_EQ(p.ResultsReady, "") << fields;
        EXPECT_EQ(p.InputState, "77") << fields;
        if (fields >= 7) {
            EXPECT_FLOAT_EQ(p.Mean.A, 600) << fields;
            EXPECT_FLOAT_EQ(p.Mean.D, 431) << fields;
        }
        ExpectMenu(hl::screen());
        EXPECT_EQ(hl::screen().text(21, 55, 3), " 2 ");
    }
}

TEST(MainMenu, RunTimeErrorInTheComputationWithdrawsTheResults) {
    fugal_1::Program p;
    // a sheet of some 3 km does not fit a whole number
    RunProgram(p, ComputeWith() + "1n" + FieldKeys({.XP = "1", .A = "999999", .B = "999999", .D = "999999"}) +
                      TakeOrderData + "H" + "2");
    EXPECT_EQ(hl::beeps(), 1);
    EXPECT_EQ(p.ResultsReady, "");
    ExpectMenu(hl::screen());
    EXPECT_EQ(hl::screen().text(21, 55, 3), " 2 ");
}

// Tilted halves whose circle reaches left of and above the origin of their coordinates: the view
// shows both, and the printout prints both, in place of the run-time error on the second half.
TEST(MainMenu, HalvesPastTheirOriginViewedAndPrintedBoth) {
    const Fields reaching{.XP = "200",
                          .YP = "200",
                          .ZP = "-200",
                          .A = "302",
                          .B = "202",
                          .D = "1200",
                          .T = "24",
                          .PHI1 = "40",
                          .PSI1 = "40",
                          .PHI2 = "20",
                          .PSI2 = "-20",
                          .Thickness = "2"};
    for (bool mono : {false, true}) {
        fugal_1::Program p;
        RunProgram(p, ComputeWith(reaching) + "2" + "WW" + "5" + " ", mono);
        EXPECT_EQ(hl::beeps(), 0) << mono;
        ExpectMenu(hl::screen());
        ASSERT_EQ(p.ResultsReady, "99") << mono;
        std::vector<pc::Bytes> titles;
        for (const hl::Screen& s : hl::waits())
            if (s.mode != 0) titles.push_back(s.text(2, 25, 35));
        EXPECT_EQ(titles, (std::vector<pc::Bytes>{"Uebergangsabwicklung obere Haelfte ",
                                                  "Uebergangsabwicklung untere Haelfte"}))
            << mono;
        EXPECT_EQ(bitimage::Decode(hl::printer()).pictures.size(), 2u) << mono;
        std::vector<hl::Screen> pages;
        for (int16_t h = 1; h <= 2; ++h)
            EXPECT_EQ(runErrorOf([&] {
                          pages.push_back(bitimage::DrawnPage(static_cast<int>(p.Display.GraphicsMode),
                                                              [&] { fugal_1::DrawHalfForPrinter(p, h); }));
                      }),
                      0)
                << mono << ", half " << h;
        EXPECT_TRUE(bitimage::PrintsPages(hl::printer(), pages)) << mono;
    }
}

TEST(MainMenu, LeavingStartsTheMenuProgram) {
    fugal_1::Program p;
    const hl::Result r = RunProgram(p, ComputeWith() + "6");
    EXPECT_EQ(r.startedProgram, "lenkpult");  // the stand-in drops the ".exe"
}

TEST(MainMenu, MissingMenuProgramShowsTheErrorAndStaysUsable) {
    fugal_1::Program p;
    RunWithoutPrograms(ComputeWith() + "6" + "2", [&] { fugal_1::MainMenu(p); });
    EXPECT_EQ(hl::beeps(), 1);
    EXPECT_EQ(p.ResultsReady, "");
    EXPECT_FLOAT_EQ(p.PI, 3.1416f);
    EXPECT_EQ(p.InputState, "77");
    ExpectMenu(hl::screen());
}

TEST(RandomKeys, Survive) {
    EXPECT_TRUE(randomkeys::Survives(freshStart, [] {
        auto p = std::make_unique<fugal_1::Program>();
        fugal_1::MainMenu(*p);
    }));
}

}  // namespace
