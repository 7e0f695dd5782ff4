/*
 * Feeds scripted keys to the program from its start and checks the screen left at the end, the
 * screens recorded at the key reads, and fields of the returned program object. One screen is
 * recorded for each key supplied, so the screen that follows the last key is found only through
 * hl::screen(). Several tests follow ResultsReady: "99" after a computation, empty once a new
 * form, a failed computation or leaving the program has withdrawn the results. The closing test
 * uses random keys instead.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "randomkeys.h"
#include "testing.h"

using namespace spitzo::test;

namespace {

TEST(Menu, StartUpAndMenuScreen) {
    auto r = RunProgram("");
    EXPECT_EQ(r.p->InputState, "77");
    EXPECT_FLOAT_EQ(r.p->PI, 3.1416f);
    EXPECT_EQ(r.p->Display.FormFeed, 12);
    EXPECT_EQ(hl::pauses(), 1);  // the banner
    const auto s = hl::screen();
    EXPECT_TRUE(ShowsMenu(s));
    EXPECT_TRUE(Shows(s, 2, 15, "Programm zur Berechnung der Abwicklungsmaße eines"));
    EXPECT_EQ(s.text(4, 3, 75), Bytes(75, '_'));
    const char* entries[] = {"Neuen Übergang berechnen         ( 1 )", "Abwicklungsgrafiken betrachten   ( 2 )",
                             "Berechnungsergebnisse ansehen    ( 3 )", "Berechnungsergebnisse ausdrucken ( 4 )",
                             "Bilder ausdrucken                ( 5 )", "Programm beenden                 ( 6 )"};
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(Shows(s, 8 + 2 * k, 22, entries[k]));
    EXPECT_EQ(s.text(19, 21, 39), Bytes(39, '_'));
}

// Six keys give six recorded screens: w[0] is the menu before any choice, and w[k] shows what the
// k-th key led to. Choices 2 to 5 are echoed as typed with the menu still up; the 7, which is no
// menu entry, is echoed as 0.
TEST(Menu, ViewsAndPrintoutsRefusedWithoutResults) {
    RunProgram("2345" "7" "x");
    const auto& w = hl::waits();
    ASSERT_EQ(w.size(), 6u);
    for (size_t k = 1; k < w.size(); ++k) {
        EXPECT_TRUE(ShowsMenu(w[k])) << k;
        EXPECT_EQ(w[k].text(21, 55, 3), " " + Bytes(1, "23450"[k - 1]) + " ") << k;
    }
    EXPECT_TRUE(hl::printer().empty());
}

TEST(Menu, TheFormsAcceptedGiveAComputation) {
    auto r = RunProgram(NewWithPresets);
    const auto& p = *r.p;
    EXPECT_EQ(p.ResultsReady, "99");
    EXPECT_EQ(p.InputState, "0");
    EXPECT_EQ(p.Mean.D1, 620);
    EXPECT_EQ(p.Mean.D2, 400);
    EXPECT_EQ(p.ArraysReady, 99);
    EXPECT_NEAR(p.TL1, 81.14, 0.01);
    EXPECT_TRUE(ShowsMenu(hl::screen()));
}

TEST(Menu, LeavingStartsTheProgramMenu) {
    auto r = RunProgram(NewWithPresets + "6");
    EXPECT_EQ(r.result.startedProgram, "lenkpult");
    EXPECT_EQ(r.p->ResultsReady, "");  // all data cleared
}

TEST(Menu, TheOldDataKeptOrCleared) {
    // the angles and the order data outlive "n", the first page and the thickness do not
    const Bytes first = "1" + Retype("650") + Enters(5) + Retype("10") + Enters(3) + Retype("A7") + Enter +
                        Retype("2") + Retype("5") + "H";
    struct Case {
        const char* answer;
        const char* angle;
        const char* order;
        const char* thickness;
    } cases[] = {{"n", " 10", "A7", " 1"}, {"N", " 10", "A7", " 1"}, {"j", "", "", " 1"}, {"J", "", "", " 1"}};
    for (const auto& c : cases) {
        auto r = RunProgram(first + "1" + c.answer);
        // The answer is the last key supplied, so the last recorded screen is the question itself;
        // the form that follows it is read from hl::screen() below.
        const auto question = hl::waits().back();
        EXPECT_TRUE(Shows(question, 12, 22, "Alte Systemdaten löschen (J/N) ? :")) << c.answer;
        const auto s = hl::screen();
        EXPECT_EQ(s.text(8, 29, 4), " 600") << c.answer;  // the preset, not 650
        EXPECT_EQ(r.p->FieldText[6], c.angle) << c.answer;
        EXPECT_EQ(r.p->OrderNo, c.order) << c.answer;
        EXPECT_EQ(r.p->Thickness, c.thickness) << c.answer;
        EXPECT_EQ(r.p->ResultsReady, "") << c.answer;
    }
}

TEST(Menu, EndInTheFormWithdrawsTheResults) {
    auto r = RunProgram(NewWithPresets + "1n" + End + "2");
    // The state returns to its start-up value, not to the "0" of a finished computation, so the 2
    // typed next is only echoed in the menu.
    EXPECT_EQ(r.p->InputState, "77");
    EXPECT_EQ(r.p->ResultsReady, "");
    EXPECT_TRUE(ShowsMenu(hl::screen()));
    EXPECT_EQ(hl::screen().text(21, 55, 3), " 2 ");
}

TEST(Menu, AFailedComputationWithdrawsTheResults) {
    // a sheet wider than the whole numbers of the time is an overflow, error 6
    auto r = RunProgram(NewWithPresets + "1n" + Retype("50000") + Enters(5) + Enters(4) + OrderThrough + "2");
    EXPECT_EQ(hl::beeps(), 1);
    EXPECT_EQ(hl::pauses(), 2);  // the banner's, then the error display's
    EXPECT_EQ(r.p->ResultsReady, "");
    EXPECT_TRUE(ShowsMenu(hl::screen()));
    EXPECT_EQ(hl::screen().text(21, 55, 3), " 2 ");
}

TEST(RandomKeys, Survive) {
    // The program object is built inside the callback, so that no fields carry over from one call
    // to the next.
    EXPECT_TRUE(randomkeys::Survives(freshStart, [] {
        auto p = std::make_unique<spitzo::Program>();
        spitzo::MainMenu(*p);
    }));
}

}  // namespace
