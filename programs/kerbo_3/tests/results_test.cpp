/*
 * Checks the computed results as paged on the screen and as printed on paper. Walk turns a paging
 * session into a list of section names, and PrintedResults turns a printout into lines that the
 * tests address by index or count by content. The line numbers depend on each other: a line that
 * is left out or added on the input page shifts everything after it. Tests with equal halves
 * expect the printout to shorten to one half, while the screens still show both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kerbo_3/tests/fixture.h"

using namespace kerbo_3_test;
using pc::Bytes;

namespace {

// Counts lines, not hits: a line holding the text twice counts once.
size_t Count(const std::vector<Bytes>& lines, const Bytes& text) {
    return static_cast<size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const Bytes& l) { return l.find(text) != Bytes::npos; }));
}

std::vector<Bytes> PrintedResults(kerbo_3::Program& p) {
    // Clearing first keeps output of an earlier run out of the lines; the x answers the prompt
    // before printing.
    hl::clearPrinter();
    Then("x", [&] { kerbo_3::PrintResults(p); });
    return LinesAfterReset();
}

// The section headings seen at each key read while paging with the given keys.
std::vector<Bytes> Walk(kerbo_3::Program& p, const Bytes& keys) {
    // The wait list also holds the reads made while computing, so only entries from this index on
    // belong to the paging.
    const size_t first = Then(keys, [&] { kerbo_3::ShowResults(p); });
    std::vector<Bytes> seen;
    for (size_t k = first; k < hl::waits().size(); ++k) {
        const hl::Screen& s = hl::waits()[k];
        // A screen with none of the three headings stays in the list as an empty string, so an
        // unexpected page makes the comparison fail instead of vanishing.
        Bytes what = s.text(2, 30, 20) == "*** EINGABEDATEN ***" ? "input" : "";
        if (s.text(5, 22, 25) == "*  Abwicklungskoord. der ") what = "coordinates " + s.text(2, 51, 1);
        if (s.text(5, 30, 20) == pc::cp("* Strahlenlängen der")) what = "rays " + s.text(2, 51, 1);
        seen.push_back(what);
    }
    return seen;
}

}  // namespace

TEST(ResultScreens, InputPageDescribesTheMainCone) {
    kerbo_3::Program p = Computed();
    ASSERT_EQ(p.ResultsReady, "99");
    // H is the only key, so the last recorded wait is the input page as it stood when H was read.
    Walk(p, "H");
    const auto s = hl::waits().back();
    // The form's outer diameters are expected although Mean holds the reduced ones: 398 + 2 = 400.
    // RR agrees with the mean branch radius over the sine of its cone angle, 210 / 2 / sin 4
    // degrees = 1505.
    struct Line {
        int row;
        const char* text;
    } lines[] = {
        {4, "   Hauptkegel"},
        {5, "   Durchmesser (außen)      DK1 =   400 mm"},
        {6, "   Durchmesser (außen)      DK2 =   300 mm"},
        {7, "   Höhe                       H =   700 mm"},
        {8, "   Maß                       YH =   327 mm"},
        {9, "                                          "},
        {10, "   Nebenkegel (Zylinder)"},
        {11, "   Länge                     LS =   500 mm"},
        {12, "   Durchmesser (außen)       DZ =   212 mm"},
        {13, "   Kegelwinkel                ß =  4.00 Grad"},
        {14, "   Neigungswinkel             α = 75.00 Grad"},
        {15, "   Versatz                   VS =   0.00 mm"},
        {16, "   Teilung                   T  =    24 "},
        {18, "   Maß                       A  =  108.1 mm "},
        {19, "   Radius                    RR = 1505 mm "},
        {20, "   Blechstärke :   2  mm      Material :              "},
        {21, "   Stückzahl   :              Auftrags-Nr.    :            "},
    };
    for (const auto& l : lines) EXPECT_TRUE(Shows(s, l.row, 16, l.text));
    EXPECT_EQ(s.text(2, 30, 20), "*** EINGABEDATEN ***");
    EXPECT_EQ(s.text(17, 16, 43), pc::usingText(pc::cp("   Teilungslänge  (φ DZ)     TL =####.# mm "), {p.Results.TL}));
    EXPECT_EQ(s.text(23, 19, 42), pc::cp("Weiterblättern  [ W ] , Hauptmenue [ H ] :"));
}

TEST(ResultScreens, NoRadiusForACylindricalBranchAndTheWholeOrderTexts) {
    kerbo_3::Program p;
    // After the ten geometry fields the form takes order number, material number, thickness and
    // quantity, in this order. Home comes before 1.5 because the thickness field already holds its
    // preset.
    RunProgram(
        p, "1" + FieldKeys({.BETA = "0"}) + "K-4711" + Enter + "3" + Enter + Home + "1.5" + Enter + "7" + Enter + "H");
    ASSERT_EQ(p.ResultsReady, "99");
    Walk(p, "H");
    const auto s = hl::waits().back();
    // At BETA 0 the sine is 0 and the branch has no apex to measure a radius from, so the whole
    // row must be blank.
    EXPECT_EQ(s.text(19, 16, 45), Bytes(45, ' '));
    EXPECT_TRUE(Shows(s, 20, 16, "   Blechstärke :   1.5 mm      Material :  DC01       "));
    EXPECT_TRUE(Shows(s, 21, 16, "   Stückzahl   : 7            Auftrags-Nr.    : K-4711     "));
    EXPECT_TRUE(Shows(s, 5, 16, "   Durchmesser (außen)      DK1 =   400 mm"));  // 398.5 + 1.5
    EXPECT_TRUE(Shows(s, 12, 16, "   Durchmesser (außen)       DZ =   212 mm"));
}

TEST(ResultScreens, BothHalvesShownAlsoWhenTheyCountAsEqual) {
    Typed t = AtZero;
    t.T = "8";  // every section on one page
    kerbo_3::Program p = Computed(t);
    ASSERT_EQ(p.ResultsReady, "99");
    // Area and sheet text are copied from half 1 to make the halves count as equal; the ray and
    // coordinate lists stay as computed.
    p.Results.Area2 = p.Results.Area1;
    p.Results.Sheet2 = p.Results.Sheet1;
    ASSERT_TRUE(kerbo_3::EqualHalves(p));
    const std::vector<Bytes> expected = {"input", "coordinates 1", "rays 1", "coordinates 2", "rays 2"};
    // Five keys for five pages: the last W is read on the rays of half 2.
    EXPECT_EQ(Walk(p, "WWWWW"), expected);
}

TEST(ResultPrintout, InputPageAndBothHalves) {
    kerbo_3::Program p = Computed();
    // Both halves are printed only if they do not count as equal, so the counts below rest on
    // this.
    ASSERT_FALSE(kerbo_3::EqualHalves(p));
    const auto lines = PrintedResults(p);
    EXPECT_EQ(hl::printer().substr(0, 2), "\x1b@");
    EXPECT_EQ(hl::printer().substr(hl::printer().size() - 3), FF + "\r\n");
    const Bytes rule(77, '-');
    const std::vector<Bytes> head = {
        "",
        rule,
        "            ***  ANSCHNITT KONISCH/KONISCH(RUND)  (2teilig)  ***",
        rule,
        "",
        "           Hauptkegel",
        pc::cp("           Durchmesser (außen)       DK1 =   400 mm"),
        pc::cp("           Durchmesser (außen)       DK2 =   300 mm"),
        pc::cp("           Höhe                        H =   700 mm"),
        pc::cp("           Maß                        YH =   327 mm"),
        "",
        "           Nebenkegel (Zylinder)",
        pc::cp("           Länge                      LS =   500 mm"),
        pc::cp("           Durchmesser (außen)        DZ =   212 mm"),
        pc::cp("           Kegelwinkel                 ß =  4.00 Grad"),
        pc::cp("           Neigungswinkel              α = 75.00 Grad"),
        "           Versatz                    VS =   0.00 mm",
        "",
        "           Teilung                     T =    24 ",
        pc::usingText(pc::cp("           Teilungslänge              TL =####.# mm"), {p.Results.TL}),
        pc::cp("           Maß                        A  =  108.1 mm "),
        "           Radius                     RR = 1505 mm ",
        "",
        "",
        pc::cp("           Blechstärke               :    2  mm"),
        "           Material                  :              ",
        "           Auftrags-Nr.              :              ",
        pc::cp("           Stückzahl                 :       "),
        "",
        "",
        FF,
    };
    // Guards the indexing in the loop: a printout that is too short stops here instead of being
    // read past its end.
    ASSERT_GT(lines.size(), head.size());
    for (size_t k = 0; k < head.size(); ++k) EXPECT_EQ(lines[k], head[k]) << k;
    // then the halves as the round/conical cut prints them, the main cone named beside the rays
    EXPECT_EQ(Count(lines, FF), 5u);
    EXPECT_EQ(Count(lines, pc::cp("1. ABWICKLUNGSHÄLFTE")), 1u);
    EXPECT_EQ(Count(lines, pc::cp("2. ABWICKLUNGSHÄLFTE")), 1u);
    EXPECT_EQ(Count(lines, "Abwicklung 1. Haelfte = Abwicklung 2. Haelfte"), 0u);
    EXPECT_EQ(Count(lines, "rauchrohrseitig"), 0u);
    const size_t rays = head.size() + 11;
    EXPECT_EQ(lines[rays + 15], pc::usingText("         Strahl ##/##: ##### mm      ( hauptkegelseitig )",
                                              {7.0, 8.0, p.Results.Ray(15)}));
    // The first 31 characters are the ray itself, from the indent to "mm"; the caption shares its
    // line.
    EXPECT_EQ(lines[rays + 14].substr(31), "      Vektorstrahlen der Abwicklungskurve 1");
}

// At y = 0 the halves on the cone still differ: the printout must not give half 1 for both.
TEST(ResultPrintout, HalvesThatDifferAtZeroAreBothPrinted) {
    kerbo_3::Program p = Computed(AtZero);
    ASSERT_EQ(p.ResultsReady, "99");
    ASSERT_EQ(p.Yc, 0);
    // Makes sure the input is a real test: the areas must differ by more than 5 percent although
    // Yc is 0, so Yc alone cannot decide that the halves are equal.
    ASSERT_GT(std::fabs(p.Results.Area1 - p.Results.Area2), 0.05f * p.Results.Area1);
    EXPECT_FALSE(kerbo_3::EqualHalves(p));
    const auto lines = PrintedResults(p);
    EXPECT_EQ(Count(lines, "Abwicklung 1. Haelfte = Abwicklung 2. Haelfte"), 0u);
    EXPECT_EQ(Count(lines, pc::cp("2. ABWICKLUNGSHÄLFTE")), 1u);
    EXPECT_EQ(Count(lines, pc::cp("der 2. HÄLFTE")), 1u);
    // One form feed ends the input page, and each half adds two, for its rays and its coordinates:
    // 1 + 2 * 2 = 5.
    EXPECT_EQ(Count(lines, FF), 5u);
}

TEST(ResultPrintout, EqualHalvesGiveTheNoteAndOneHalf) {
    kerbo_3::Program p = AlikeAtZero();
    ASSERT_EQ(p.ResultsReady, "99");
    ASSERT_EQ(p.Yc, 0);
    const auto lines = PrintedResults(p);
    EXPECT_EQ(lines[27].substr(0, 20), pc::cp("           Stückzahl"));
    EXPECT_EQ(lines[28], "");
    EXPECT_EQ(lines[29], "");
    // The note takes index 30, where the page without a note has its form feed, and moves the feed
    // to 31.
    EXPECT_EQ(lines[30], "           *** Abwicklung 1. Haelfte = Abwicklung 2. Haelfte ***");
    EXPECT_EQ(lines[31], FF);
    // half 1: its ray list and its coordinate list
    EXPECT_EQ(Count(lines, FF), 3u);
    // With one half the feeds come to 1 + 2 = 3, and the headings of half 2 must be missing from
    // both lists.
    EXPECT_EQ(Count(lines, pc::cp("1. ABWICKLUNGSHÄLFTE")), 1u);
    EXPECT_EQ(Count(lines, pc::cp("2. ABWICKLUNGSHÄLFTE")), 0u);
    EXPECT_EQ(Count(lines, pc::cp("Abwicklungskoord. der 1. HÄLFTE")), 1u);
    EXPECT_EQ(Count(lines, pc::cp("der 2. HÄLFTE")), 0u);
    EXPECT_EQ(lines.back(), FF);
}

TEST(ResultPrintout, NoRadiusLineForACylindricalBranch) {
    kerbo_3::Program p = Computed({.BETA = "0"});
    const auto lines = PrintedResults(p);
    // Up to index 20 the page is the same as for a conical branch. The radius line would be 21;
    // without it the rest moves up by one, which puts the thickness at 23 instead of 24.
    EXPECT_EQ(lines[20].substr(0, 14), pc::cp("           Maß"));
    EXPECT_EQ(lines[21], "");
    EXPECT_EQ(lines[22], "");
    EXPECT_EQ(lines[23].substr(0, 22), pc::cp("           Blechstärke"));
    EXPECT_EQ(Count(lines, "Radius"), 0u);
}

TEST(ResultPrintout, WholeThicknessText) {
    kerbo_3::Program p;
    // Ten times Enter keeps every geometry preset, the next entry is the order number, and the
    // bare Enter after it leaves the material empty.
    RunProgram(p, "1" + Times(10, Enter) + "A-17/26" + Enter + Enter + Home + "1.5" + Enter + "12" + Enter + "H");
    ASSERT_EQ(p.ResultsReady, "99");
    const auto lines = PrintedResults(p);
    EXPECT_EQ(lines[6], pc::cp("           Durchmesser (außen)       DK1 =   400 mm"));
    // The decimal must survive in the printed text, while the outer diameter above still comes to
    // 400, from 398.5 + 1.5.
    EXPECT_EQ(lines[24], pc::cp("           Blechstärke               :    1.5 mm"));
    EXPECT_EQ(lines[26], "           Auftrags-Nr.              :   A-17/26    ");
    EXPECT_EQ(lines[27], pc::cp("           Stückzahl                 :   12  "));
}

TEST(ResultPrintout, PrinterOffShowsTheMessageAndReturnsToTheMenu) {
    kerbo_3::Program p = Computed();
    hl::setPrinterReady(false);
    const size_t first = Then("4" "x" "y", [&] { kerbo_3::MainMenu(p); });
    const auto& w = hl::waits();
    // The menu reads the 4, the prompt the x and the message the y, so the message is the third
    // wait.
    ASSERT_EQ(w.size() - first, 3u);
    EXPECT_EQ(w[first + 2].text(11, 27, 27), "BITTE DRUCKER EINSCHALTEN !");
    EXPECT_EQ(hl::screen().text(21, 22, 32), pc::cp("Bitte wählen Sie (1/2/3/4/5/6) :"));
    // The results outlive the failed printout, so it can be started again without a new
    // computation.
    EXPECT_EQ(p.ResultsReady, "99");
}
