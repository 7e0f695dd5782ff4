/*
 * Drives the whole program through typed key scripts and checks what its menu, its two form pages
 * and its order form leave on the screen and in the Program object. ExpectMenu, IsForm, IsPage2
 * and IsOrderForm recognise a screen by its fixed texts, so a script's end position shows which
 * keys were accepted. The scripts count Enter keys to reach a field, so a change in the number or
 * order of fields shifts nearly all of the form tests. ResultsReady is "99" after a computation
 * and empty once the results are cleared.
 */
#include <gtest/gtest.h>

#include <memory>

#include "randomkeys.h"
#include "testing.h"
#include "transition_fixture.h"

using namespace transition_test;
using pc::Bytes;

namespace {

const char* const Entries[] = {
    "Neuen Übergang berechnen         ( 1 )", "Abwicklungsgrafiken betrachten   ( 2 )",
    "Berechnungsergebnisse ansehen    ( 3 )", "Berechnungsergebnisse ausdrucken ( 4 )",
    "Bilder ausdrucken                ( 5 )", "Programm beenden                 ( 6 )",
};

void ExpectMenu(const hl::Screen& s) {
    EXPECT_EQ(s.mode, 0);
    EXPECT_TRUE(Shows(s, 2, 15, "Programm zur Berechnung der Abwicklungsmaße eines"));
    EXPECT_TRUE(Shows(s, 3, 15, "  Ubergangssegmentes `eckig auf eckig' (2teilig)"));
    EXPECT_EQ(s.text(4, 3, 75), Bytes(75, '_'));
    // Entry k stands on row 2k + 6, so entry 1 is on row 8 and entry 6 on row 18, with a row left
    // free between them. The array counts from 0, hence k - 1.
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(Shows(s, 2 * k + 6, 22, Entries[k - 1])) << k;
    EXPECT_EQ(s.text(19, 21, 39), Bytes(39, '_'));
    EXPECT_TRUE(Shows(s, 21, 22, "Bitte wählen Sie (1/2/3/4/5/6) :"));
}

// True for page one and page two alike, since both carry this heading. Page one alone is therefore
// tested as IsForm without IsPage2.
bool IsForm(const hl::Screen& s) { return s.text(2, 18, 45) == "++++++++++ EINGABE DER SYSTEMDATEN ++++++++++"; }
bool IsPage2(const hl::Screen& s) { return IsForm(s) && Shows(s, 5, 4, "3. MODIFIZIERUNG DER LOKALEN SYSTEME"); }
bool IsOrderForm(const hl::Screen& s) { return Shows(s, 2, 16, "++++++++++ EINGABE DER AUFTRAGSDATEN ++++++++++"); }

}  // namespace

TEST(Menu, BannerThenFramedMenu) {
    fugal_2::Program p;
    auto r = RunProgram(p, "");
    EXPECT_TRUE(r.scriptExhausted);
    EXPECT_EQ(hl::pauses(), 1);
    ExpectMenu(hl::screen());
    EXPECT_FLOAT_EQ(p.PI, 3.1416f);
    EXPECT_EQ(p.Display.FormFeed, 12);
    EXPECT_EQ(p.SegmentCount, 6);
    EXPECT_EQ(p.InputState, "77");
}

TEST(Menu, ViewsAndPrintoutsRefusedBeforeAComputation) {
    fugal_2::Program p;
    // Choices 2 to 5 need a computation first; 7 and Up are no menu choices at all. None of them
    // may reach the printer.
    RunProgram(p, "2345" "7" + Up);
    ASSERT_NO_FATAL_FAILURE(cut_test::ExpectChoicesRefused(ExpectMenu));
    EXPECT_TRUE(hl::printer().empty());
}

TEST(Menu, PresetsAreComputedWithTheMeanSizes) {
    fugal_2::Program p;
    RunProgram(p, ComputePresets);
    EXPECT_EQ(p.ResultsReady, "99");
    EXPECT_EQ(p.InputState, "0");
    ExpectMenu(hl::screen());
    // The presets are outside sizes and the thickness is 2 mm, so 727 becomes 725, 413 becomes 411
    // and 402 becomes 400.
    const float mean[] = {p.Mean.A1, p.Mean.B1, p.Mean.A2, p.Mean.B2}, expected[] = {725, 411, 400, 400};
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(mean[k], expected[k]) << k;
    EXPECT_EQ(p.XP, 600);
    EXPECT_EQ(p.YP, 100);
    // Root of 600² + 100² + 5.5², where 5.5 is half the difference of the mean sides B1 and B2,
    // (411 - 400) / 2.
    EXPECT_NEAR(p.Ray(0), 608.30, 0.01);
    EXPECT_NEAR(p.Ray(9), 770.28, 0.01);
    EXPECT_EQ(p.ArraysReady, 99);
    EXPECT_FLOAT_EQ(p.Display.PixelAspect, 2.35f);
}

TEST(Menu, NewComputationAfterAnswerNKeepsTheTablesAndTakesTheNewInput) {
    fugal_2::Program p;
    // The second "1" meets existing results and so brings up the clearing question before the
    // form. ComputeWith begins with that same "1", which substr(1) drops because it has already
    // been typed ahead of the "n".
    RunProgram(p, ComputePresets + ComputePresets.substr(0, 1) + "n" + ComputeWith({"500"}).substr(1));
    ASSERT_EQ(p.ResultsReady, "99");
    EXPECT_EQ(p.XP, 500);
    // the clearing question, with the keys jJnN
    bool asked = false;
    // The question is overwritten long before the script ends, so it is searched in the recorded
    // waits and not on the final screen.
    for (const auto& w : hl::waits()) asked |= Shows(w, 12, 22, "Alte Systemdaten löschen (J/N) ? :");
    EXPECT_TRUE(asked);
    EXPECT_NEAR(p.Ray(0), std::sqrt(500.f * 500 + 100 * 100 + 5.5f * 5.5f), 0.01);
}

TEST(Menu, AnswerJClearsTheTurnsAndOrderData) {
    fugal_2::Program p;
    // The first run types four turns, so the zeros below prove a clearing and not just untouched
    // fields. PI and SegmentCount must outlast it, as the next computation needs them.
    RunProgram(p, ComputeWith({}, {"10", "5", "-7", "3"}) + "1" "j");
    const hl::Screen& s = hl::screen();
    ASSERT_TRUE(IsForm(s));
    EXPECT_EQ(p.ResultsReady, "");
    EXPECT_EQ(p.Turn.Degrees.PHI1, 0);
    EXPECT_EQ(p.Turn.Radians.PHI1, 0);
    EXPECT_EQ(p.FieldText[7], "");
    EXPECT_EQ(p.Material, "");
    EXPECT_FLOAT_EQ(p.PI, 3.1416f);
    EXPECT_EQ(p.SegmentCount, 6);
}

TEST(Menu, TheTurnsKeepTheirTextsForTheNextInput) {
    fugal_2::Program p;
    // Seven Enters accept XP, YP, ZP, A1, B1, A2 and B2 and so open page two.
    RunProgram(p, ComputeWith({}, {"10", "5", "-7", "3"}) + "1" "n" + Times(7, Enter));
    const hl::Screen& s = hl::screen();
    ASSERT_TRUE(IsPage2(s));
    // The text begins at the blank before the field; the dot after 10 is what is left of the
    // field's filler.
    EXPECT_EQ(s.text(9, 39, 4), " 10.");
    EXPECT_EQ(s.text(15, 39, 3), " 3.");
}

TEST(Menu, EndInTheFormWithdrawsTheResults) {
    // End is pressed once in XP and once in PSI1: seven Enters pass page one and the eighth passes
    // PHI1. The closing "2" then asks for the drawings, which must be refused although a
    // computation had succeeded earlier.
    for (const Bytes& end : {"1" + End, "1" + Times(8, Enter) + End}) {
        fugal_2::Program p;
        RunProgram(p, ComputePresets + "1" "n" + end.substr(1) + "2");
        EXPECT_EQ(p.InputState, "77");
        cut_test::ExpectNothingComputedAtMenu(p, ExpectMenu);
    }
}

TEST(Menu, RunTimeErrorInTheComputationWithdrawsTheResults) {
    fugal_2::Program p;
    // a sheet beyond 32767 mm overflows its size text
    RunProgram(p, ComputePresets + "1" "n" + ComputeWith({"99999"}).substr(1) + "2");
    cut_test::ExpectRunErrorThenMenu(p, ExpectMenu);
}

TEST(Menu, SixClearsEverythingAndStartsTheProgramMenu) {
    fugal_2::Program p;
    // Leaving by 6 must clear the results, the sizes and the sheet text as well as name the next
    // program.
    auto r = RunProgram(p, ComputePresets + "6");
    EXPECT_EQ(r.startedProgram, "lenkpult");
    EXPECT_EQ(p.ResultsReady, "");
    EXPECT_EQ(p.Outside.A1, 0);
    EXPECT_EQ(p.Mean.A1, 0);
    EXPECT_EQ(p.Sheet1, "");
}

TEST(Menu, MissingProgramMenuShowsTheErrorAndTheProgramGoesOn) {
    fugal_2::Program p;
    // With no program to start, the menu has to come back with its constants set; the extra "x"
    // checks that it still reads keys.
    auto r = kit::RunWithoutPrograms(ComputePresets + "6" "x", [&] { fugal_2::MainMenu(p); });
    EXPECT_TRUE(r.scriptExhausted);
    ExpectMenu(hl::screen());
    EXPECT_FLOAT_EQ(p.PI, 3.1416f);
    EXPECT_EQ(p.SegmentCount, 6);
}

TEST(Form, XNotAboveZeroShowsItsMessageUntilTheNextInput) {
    fugal_2::Program p;
    // Home puts the cursor at the start of the field, and the number typed there replaces the
    // preset: "5" over 600 gives 5, not 500.
    RunProgram(p, "1" + Home + "0" + Enter + Home + "-3" + Enter + Home + "5" + Down);
    const auto& w = hl::waits();
    const size_t n = w.size();
    // after 0, after -3: the message, the cursor still in XP; after 5: blanked, on to YP
    for (size_t k : {n - 4, n - 2}) {
        EXPECT_TRUE(Shows(w[k], 8, 43, "*** Fehler *** (X <= 0)")) << k;
        EXPECT_EQ(w[k].cursorRow, 8) << k;
    }
    // The message is 23 characters long, so 25 blanks cover it completely.
    EXPECT_EQ(hl::screen().text(8, 43, 25), Bytes(25, ' '));
    EXPECT_EQ(hl::screen().cursorRow, 9);
    EXPECT_EQ(p.XP, 5);
}

TEST(Form, PageOneTextsAndPresets) {
    fugal_2::Program p;
    RunProgram(p, "1");
    const hl::Screen& s = hl::screen();
    EXPECT_TRUE(Shows(s, 5, 4, "1. DEFINITION DES FLÄCHENMITTELPUNKTES DER 2. RECHTECKFLÄCHE"));
    EXPECT_TRUE(Shows(s, 8, 7, "X-Koordinate    XP  :  600... mm"));
    EXPECT_TRUE(Shows(s, 14, 7, "Maß (außen)           A1 :  727... mm"));
    EXPECT_TRUE(Shows(s, 16, 7, "Maß (außen)           A2 :  402..  mm"));
    EXPECT_TRUE(Shows(s, 12, 4, "2. FESTLEGUNG DER ANSCHLUSSQUERSCHNITTE"));
    EXPECT_EQ(s.cursorRow, 8);
}

TEST(Form, EveryLineOfBothPagesWhereItStands) {
    // page 2 reached with the presets taken; its turns are empty after the start
    const struct Line {
        int page, row, col;
        const char* text;
    } lines[] = {
        {1, 6, 4, "   (Lage im globalen System)"},
        {1, 9, 7, "Y-Koordinate    YP  :  100... mm"},
        {1, 10, 7, "Z-Koordinate    ZP  :  0..... mm"},
        {1, 15, 7, "Maß (außen)           B1 :  413... mm"},
        {1, 17, 7, "Maß (außen)           B2 :  402..  mm"},
        {2, 2, 18, "++++++++++ EINGABE DER SYSTEMDATEN ++++++++++"},
        {2, 5, 4, "3. MODIFIZIERUNG DER LOKALEN SYSTEME"},
        {2, 7, 4, "   Rechteckquerschnitt 1"},
        {2, 9, 7, "Drehung um die Y-Achse (PHI1) :  ..... Grad"},
        {2, 10, 7, "Drehung um die Z-Achse (PSI1) :  ..... Grad"},
        {2, 12, 4, "   Rechteckquerschnitt 2"},
        {2, 14, 7, "Drehung um die Y-Achse (PHI2) :  ..... Grad"},
        {2, 15, 7, "Drehung um die Z-Achse (PSI2) :  ..... Grad"},
    };
    fugal_2::Program p;
    RunProgram(p, "1");
    // Copied, because the second run draws over the screen that hl::screen() refers to.
    const hl::Screen page1 = hl::screen();
    RunProgram(p, "1" + Times(7, Enter));
    const hl::Screen& page2 = hl::screen();
    ASSERT_TRUE(IsPage2(page2));
    EXPECT_EQ(page2.cursorRow, 9);
    for (const Line& l : lines) EXPECT_TRUE(Shows(l.page == 1 ? page1 : page2, l.row, l.col, l.text)) << l.text;
}

TEST(Form, SidesNotAboveZeroAndTurnsBeyondFortyAreRefusedSilently) {
    struct Case {
        const char* what;
        Bytes keys;
        int row;  // the field the cursor stays in
    } cases[] = {
        {"A1 0", "1" + Times(3, Enter) + Home + "0" + Enter, 14},
        {"B2 -1", "1" + Times(6, Enter) + Home + "-1" + Enter, 17},
        {"PHI1 41", "1" + Times(7, Enter) + Home + "41" + Enter, 9},
        {"PSI2 -41", "1" + Times(10, Enter) + Home + "-41" + Enter, 15},
    };
    for (const Case& c : cases) {
        fugal_2::Program p;
        RunProgram(p, c.keys);
        EXPECT_EQ(hl::screen().cursorRow, c.row) << c.what;
        EXPECT_TRUE(IsForm(hl::screen())) << c.what;
    }
    // 40 and -40 pass on to the order data
    fugal_2::Program p;
    // The limits themselves are valid: exactly 40 and -40 are accepted in the four turns, and only
    // then does the order form open.
    RunProgram(p, "1" + Times(7, Enter) + Home + "40" + Enter + Home + "-40" + Enter + Home + "40" + Enter + Home +
                      "-40" + Enter);
    EXPECT_TRUE(IsOrderForm(hl::screen()));
    EXPECT_EQ(p.Turn.Degrees.PHI1, 40);
    EXPECT_EQ(p.Turn.Degrees.PSI1, -40);
    EXPECT_EQ(p.Turn.Degrees.PHI2, 40);
    EXPECT_EQ(p.Turn.Degrees.PSI2, -40);
}

TEST(Form, UpGoesBackOnePageToItsLastField) {
    fugal_2::Program p;
    // Up from the order number: page 2 at PSI2; Up from PHI1 (three fields up): page 1 at B2
    RunProgram(p, "1" + Times(11, Enter) + Up);
    EXPECT_TRUE(IsPage2(hl::screen()));
    EXPECT_EQ(hl::screen().cursorRow, 15);
    RunProgram(p, "1" + Times(11, Enter) + Up + Times(4, Up));
    EXPECT_TRUE(IsForm(hl::screen()) && !IsPage2(hl::screen()));
    EXPECT_EQ(hl::screen().cursorRow, 17);
    // and on from there through both pages again
    RunProgram(p, "1" + Times(11, Enter) + Up + Times(4, Up) + Times(5, Enter) + Times(4, Enter) + "H");
    EXPECT_EQ(p.ResultsReady, "99");
}

TEST(Form, KReopensOnlyTheOrderData) {
    fugal_2::Program p;
    // ComputeWith ends with the H that starts the computation; the last key is cut off and K typed
    // in its place.
    RunProgram(p, ComputeWith({"500"}, {"10"}).substr(0, ComputeWith({"500"}, {"10"}).size() - 1) + "K");
    EXPECT_TRUE(IsOrderForm(hl::screen()));
    RunProgram(p, ComputeWith({"500"}, {"10"}).substr(0, ComputeWith({"500"}, {"10"}).size() - 1) + "K" +
                      Times(4, Enter) + "H");
    EXPECT_EQ(p.ResultsReady, "99");
    EXPECT_EQ(p.XP, 500);
    // The radians carry the opposite sign of the typed degrees: 10 gives about -0.1745.
    EXPECT_NEAR(p.Turn.Radians.PHI1, -10 * 3.1416f / 180, 1e-6);
    // Taking the thickness off a second time after K would give 723.
    EXPECT_FLOAT_EQ(p.Mean.A1, 725);  // the thickness taken off once
}

TEST(Form, AThicknessThatLeavesNoSideIsRefused) {
    // A2 of 2 mm with the preset thickness of 2: the thickness field stays until 1.5 is typed
    fugal_2::Program p;
    // Five Enters reach A2, which becomes 2. Five more pass B2 and the turns, and two pass the
    // first order fields, so the next Enter is pressed in the thickness field on row 7.
    const Bytes toThickness = "1" + Times(5, Enter) + Home + "2" + Enter + Times(5, Enter) + Times(2, Enter);
    RunProgram(p, toThickness + Enter);
    EXPECT_TRUE(IsOrderForm(hl::screen()));
    EXPECT_EQ(hl::screen().cursorRow, 7);
    RunProgram(p, toThickness + Enter + Home + "1.5" + Enter + Enter + "H");
    EXPECT_EQ(p.ResultsReady, "99");
    // 2 - 1.5 leaves 0.5, which is above zero and therefore accepted; 2 - 2 leaves nothing.
    EXPECT_FLOAT_EQ(p.Mean.A2, 0.5f);
    // End in the order number does not leave the form with that thickness either
    RunProgram(p, "1" + Times(5, Enter) + Home + "2" + Enter + Times(5, Enter) + End);
    EXPECT_TRUE(IsOrderForm(hl::screen()));
    EXPECT_EQ(hl::screen().cursorRow, 7);
}

TEST(RandomKeys, Survive) {
    EXPECT_TRUE(randomkeys::Survives(freshStart, [] {
        // Created inside the callback, so one call cannot inherit the state of another.
        auto p = std::make_unique<fugal_2::Program>();
        fugal_2::MainMenu(*p);
    }));
}
