/*
 * Checks how finished results are shown, page by page on the screen and line by line on the
 * printer. Walk plays keys into ShowResults and reduces the screen at each key read to a Seen
 * value, so the path through the sections can be compared as a list. The contents are then read
 * from the recorded screens, with expected numbers formatted by pc::usingText from the same
 * results. The printout tests split the printer's output into lines and rely on fixed line
 * numbers, so an added or dropped line shifts the checks after it.
 */
#include <gtest/gtest.h>

#include "kerbo_2/segment_header.h"
#include "kerbo_2/tests/fixture.h"

using namespace kerbo_2_test;
using pc::Bytes;

namespace {

// Other is what a screen counts as when no known heading is found, which makes a comparison with
// an expected path fail.
enum Page { InputPage, Coordinates, Rays, Other };

struct Seen {
    Page page;
    // Stays 0 for the input page, which belongs to neither half.
    int half;
    bool full;  // ends with "Bitte Taste drücken !" rather than the prompt of the section
};

// Tells the page from fixed pieces of its heading, not from the keys played, so a wrong turn in
// the paging shows up in the result.
Seen What(const hl::Screen& s) {
    Seen w{Other, 0, s.text(23, 30, 21) == pc::cp("Bitte Taste drücken !")};
    if (s.text(2, 30, 20) == "*** EINGABEDATEN ***") w.page = InputPage;
    if (s.text(5, 22, 25) == "*  Abwicklungskoord. der ") w.page = Coordinates;
    if (s.text(5, 30, 20) == pc::cp("* Strahlenlängen der")) w.page = Rays;
    // The segment header starts at column 17 with 34 characters before its number, which puts the
    // digit at column 51.
    if (w.page == Coordinates || w.page == Rays) w.half = s.at(2, 51) - '0';
    return w;
}

std::vector<Seen> Walk(kerbo_2::Program& p, const Bytes& keys) {
    // The index separates these screens from the ones recorded earlier, while the results were
    // computed.
    const size_t first = Then(keys, [&] { kerbo_2::ShowResults(p); });
    std::vector<Seen> seen;
    for (size_t k = first; k < hl::waits().size(); ++k) seen.push_back(What(hl::waits()[k]));
    return seen;
}

// Has to stand in the namespace of Seen: the comparison of two vectors finds it there by the type
// of its arguments, not by what is visible in the test.
bool operator==(const Seen& a, const Seen& b) { return a.page == b.page && a.half == b.half && a.full == b.full; }

}  // namespace

TEST(SegmentHeader, HalfNumberBetweenTheStars) {
    for (int16_t n : {1, 2}) {
        hl::reset();
        kerbo_2::ShowSegmentHeader(n);
        const auto s = hl::screen();
        EXPECT_EQ(s.text(2, 17, 48), "**********   ABWICKLUNGS-SEGMENT  " + std::to_string(n) + "   **********");
        EXPECT_EQ(s.text(3, 3, 75), Bytes(75, '_'));
        EXPECT_EQ(s.at(3, 2), ' ');
        // The cursor is still in the row of the rule, so the header ends without moving on to the
        // next line.
        EXPECT_EQ(s.cursorRow, 3);
    }
}

TEST(ResultScreens, PagesOfTwelveLines) {
    kerbo_2::Program p = Computed();
    // 24 divisions give 13 points and 25 rays to a half. At 12 lines a page that makes 2 and 3
    // pages, so with the input page there are 1 + 2 * (2 + 3) = 11.
    const std::vector<Seen> expected = {
        {InputPage, 0, false}, {Coordinates, 1, true}, {Coordinates, 1, false}, {Rays, 1, true},
        {Rays, 1, true},       {Rays, 1, false},       {Coordinates, 2, true},  {Coordinates, 2, false},
        {Rays, 2, true},       {Rays, 2, true},        {Rays, 2, false},
    };
    // One key for each page: x where any key goes on within a section, W where the prompt of the
    // section asks for a choice.
    EXPECT_EQ(Walk(p, "W" "x" "W" "xx" "W" "x" "W" "xx" "W"), expected);
    const auto& w = hl::waits();
    const size_t first = w.size() - expected.size();
    // coordinates of half 1: 0..11 on the first page, 12 on the second
    EXPECT_EQ(w[first + 1].text(9, 4, 8), " X1( 0)=");
    // The list starts in row 9, so its twelfth line, number 11, is in row 20.
    EXPECT_EQ(w[first + 1].text(20, 43, 8), " X2(11)=");
    EXPECT_EQ(w[first + 2].text(9, 4, 8), " X1(12)=");
    EXPECT_EQ(w[first + 2].text(10, 4, 8), Bytes(8, ' '));
    // half 2 numbers from 12, in its own sheet position
    EXPECT_EQ(w[first + 6].text(9, 4, 8), " X1(12)=");
    // The label and the index differ in half 2: the point shown as 12 is index 0 of that half.
    EXPECT_EQ(w[first + 6].text(9, 4, 34),
              pc::usingText(" X1(##)=##### mm   Y1(##)=##### mm",
                            {12.0, p.Results.CutHalfX(2, 0), 12.0, p.Results.CutHalfY(2, 0)}));
    EXPECT_EQ(w[first + 6].text(9, 43, 34),
              pc::usingText(" X2(##)=##### mm   Y2(##)=##### mm",
                            {12.0, p.Results.RimHalfX(2, 0), 12.0, p.Results.RimHalfY(2, 0)}));
    // rays: generator and diagonal, chords beside the first twelve
    EXPECT_EQ(w[first + 3].text(9, 15, 22), pc::usingText("Strahl ##/##: ##### mm", {0.0, 0.0, p.Results.Ray(0)}));
    EXPECT_EQ(w[first + 3].text(10, 15, 13), "Strahl  0/ 1:");
    EXPECT_EQ(w[first + 3].text(9, 43, 23),
              pc::usingText(pc::cp("Länge (##/##): ##### mm"), {0.0, 1.0, p.Results.ChordLen(0)}));
    // 13 points have 12 chords, which just fill the first page; the later pages of the section
    // leave that column blank.
    EXPECT_EQ(w[first + 3].text(20, 43, 14), pc::cp("Länge (11/12):"));
    EXPECT_EQ(w[first + 4].text(9, 15, 13), "Strahl  6/ 6:");
    EXPECT_EQ(w[first + 4].text(9, 43, 23), Bytes(23, ' '));
    EXPECT_EQ(w[first + 5].text(9, 15, 13), "Strahl 12/12:");
    // Ray 24 is generator 12, which closes the list of half 1 and also opens that of half 2, since
    // both halves have this edge.
    EXPECT_EQ(w[first + 8].text(9, 15, 22), pc::usingText("Strahl ##/##: ##### mm", {12.0, 12.0, p.Results.Ray(24)}));
    EXPECT_EQ(w[first + 8].text(9, 43, 14), pc::cp("Länge (12/13):"));
    EXPECT_EQ(w[first + 8].text(10, 15, 13), "Strahl 12/13:");
    EXPECT_EQ(w[first + 10].text(9, 15, 13), "Strahl 24/24:");
    // headings and prompts
    EXPECT_EQ(w[first + 1].text(5, 22, 36), pc::cp("*  Abwicklungskoord. der 1. Hälfte *"));
    EXPECT_EQ(w[first + 8].text(6, 22, 35), pc::cp("    * Übergangsabwickl. 2. Hälfte *"));
    EXPECT_EQ(w[first + 8].text(7, 22, 35), "    " + Bytes(31, '='));
    // The input page has no page before it, so its prompt does not offer Z.
    EXPECT_EQ(w[first + 2].text(23, 16, 46), pc::cp("Weiter  [ W ], Zurük [ Z ], Hauptmenue [ H ] :"));
    EXPECT_EQ(w[first].text(23, 19, 42), pc::cp("Weiterblättern  [ W ] , Hauptmenue [ H ] :"));
    for (size_t k = first; k < w.size(); ++k) EXPECT_EQ(w[k].at(1, 2), 222) << k;
}

TEST(ResultScreens, TwentyDivisionsFitOnePage) {
    // 20 divisions give 11 points to a half, one fewer than a page holds, so the section prompt
    // appears at once and no key is needed in between.
    kerbo_2::Program p = Computed("10", "20");
    const std::vector<Seen> expected = {{InputPage, 0, false}, {Coordinates, 1, false}};
    EXPECT_EQ(Walk(p, "WH"), expected);
    EXPECT_EQ(hl::waits().back().text(19, 4, 8), " X1(10)=");
}

TEST(ResultScreens, SectionKeys) {
    // eight divisions: every section on one page
    kerbo_2::Program p = Computed("10", "8");
    const Seen In{InputPage, 0, false}, C1{Coordinates, 1, false}, R1{Rays, 1, false}, C2{Coordinates, 2, false},
        R2{Rays, 2, false};
    // Z goes back one section, also across the halves: from the coordinates of half 2 to the rays
    // of half 1. W on the last section leaves. A key that is not taken leads to another read on
    // the same page, which is why pages appear twice in the last case.
    struct Case {
        Bytes keys;
        std::vector<Seen> pages;
    } cases[] = {
        {"H", {In}},
        {"WH", {In, C1}},
        {"WZH", {In, C1, In}},
        {"WWZH", {In, C1, R1, C1}},
        {"WWWZH", {In, C1, R1, C2, R1}},
        {"WWWWZH", {In, C1, R1, C2, R2, C2}},
        {"WWWWW", {In, C1, R1, C2, R2}},
        {"wwwwh", {In, C1, R1, C2, R2}},
        {"xW" "qH", {In, In, C1, C1}},  // other keys are not taken
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Walk(p, c.keys), c.pages) << c.keys;
        EXPECT_TRUE(hl::run([] {}).returned);
    }
}

TEST(ResultScreens, InputPage) {
    kerbo_2::Program p = Computed();
    Walk(p, "H");
    const auto s = hl::waits().back();
    struct Line {
        int row;
        // Each text is compared from column 16 on, including its inner blanks, so the values must
        // keep their columns.
        const char* text;
    } lines[] = {
        {4, "   Hauptrohr"},
        {5, "   Durchmesser (außen)       D1 =   410 mm"},
        {8, "   Nebenkegel"},
        {9, "   Stutzenlänge              LS =   500 mm"},
        {10, "   Durchmesser (außen)       DZ =   222 mm"},
        {11, "   Kegelwinkel                ß = 10.00 Grad"},
        {12, "   Neigungswinkel             α = 80.00 Grad"},
        {13, "   Versatz                   VS =   0.00 mm"},
        {15, "   Teilung                   T  =    24 "},
        {18, "   Radius                    RR =  633 mm "},
        {19, "   Blechstärke :   2  mm    Material     :            "},
        {20, "   Stückzahl   :            Auftrags-Nr. :            "},
    };
    for (const auto& l : lines) EXPECT_TRUE(Shows(s, l.row, 16, l.text));
    // These two values are formatted from the results and so check layout and source, not the
    // number itself; the absolute value of TL is checked separately at the end.
    EXPECT_EQ(s.text(16, 16, 43), pc::usingText(pc::cp("   Teilungslänge  (φ DZ)     TL =####.# mm "), {p.Results.TL}));
    EXPECT_EQ(s.text(17, 16, 44), pc::usingText(pc::cp("   Maß                       A  =#####.# mm "), {p.Results.A}));
    EXPECT_NEAR(p.Results.TL, 28.78, 0.01);
}

TEST(ResultScreens, NoRadiusForACylinderAndTheWholeThickness) {
    kerbo_2::Program p;
    // cone angle 0, thickness 1.5 and material 3
    RunProgram(p, "1" + Times(4, Enter) + Home + "0" + Enter + Times(2, Enter) + Enter + "3" + Enter + Home + "1.5" +
                      Enter + "7" + Enter + "H");
    ASSERT_EQ(p.ResultsReady, "99");
    Walk(p, "H");
    const auto s = hl::waits().back();
    // For a cone angle of 0 the row of the radius stays empty, and the rows below it keep their
    // places on the screen.
    EXPECT_EQ(s.text(18, 16, 45), Bytes(45, ' '));
    EXPECT_TRUE(Shows(s, 19, 16, "   Blechstärke :   1.5 mm    Material     : DC01       "));
    EXPECT_TRUE(Shows(s, 20, 16, "   Stückzahl   : 7          Auftrags-Nr. :            "));
    EXPECT_TRUE(Shows(s, 5, 16, "   Durchmesser (außen)       D1 =   410 mm"));  // 408.5 + 1.5
}

TEST(ResultPrintout, PagesOfTwentyFourDivisions) {
    kerbo_2::Program p = Computed();
    hl::clearPrinter();
    const size_t first = Then("x", [&] { kerbo_2::PrintResults(p); });
    EXPECT_EQ(hl::waits()[first].text(12, 22, 30), " **** Drucker einschalten ****");
    const Bytes& out = hl::printer();
    // The output opens with a reset and a line end and closes with a form feed and a line end, so
    // the last sheet is pushed out too.
    EXPECT_EQ(out.substr(0, 4), "\x1b@\r\n");
    EXPECT_EQ(out.substr(out.size() - 3), FF + "\r\n");
    const auto lines = LinesAfterReset();
    size_t feeds = 0;
    for (const Bytes& l : lines) feeds += l == FF;
    // One after the front page and, for each half, one after the rays and one after the
    // coordinates: 1 + 2 * 2 = 5.
    EXPECT_EQ(feeds, 5u);
    const Bytes rule(77, '-');
    const std::vector<Bytes> head = {
        "",
        rule,
        "                 ***  ANSCHNITT RUND/KONISCH   (2teilig)  ***",
        rule,
        "",
        "           Hauptrohr",
        pc::cp("           Durchmesser (außen)        D1 =   410 mm"),
        "",
        "           Nebenkegel",
        pc::cp("           Stutzenlänge               LS =   500 mm"),
        pc::cp("           Durchmesser (außen)        DZ =   222 mm"),
        pc::cp("           Kegelwinkel                 ß = 10.00 Grad"),
        pc::cp("           Neigungswinkel              α = 80.00 Grad"),
        "           Versatz                    VS =   0.00 mm",
        "",
        "           Teilung                     T =    24 ",
    };
    for (size_t k = 0; k < head.size(); ++k) EXPECT_EQ(lines[k], head[k]) << k;
    EXPECT_EQ(lines[18], "           Radius                     RR =  633 mm ");
    EXPECT_EQ(lines[19], "");
    EXPECT_EQ(lines[20], "");
    EXPECT_EQ(lines[21], pc::cp("           Blechstärke               :    2  mm"));
    EXPECT_EQ(lines[22], "           Material                  :              ");
    EXPECT_EQ(lines[25], FF);
    // half 1: heading, 25 ray lines, a form feed, the coordinates, a form feed
    EXPECT_EQ(lines[26], " Auftrags-Nr.    :            ");
    EXPECT_EQ(lines[29], pc::cp("      **********        1. ABWICKLUNGSHÄLFTE      **********"));
    EXPECT_EQ(lines[34], pc::cp("                   * Übergangsabwickl. 1. HÄLFTE *"));
    const size_t rays = 37;
    EXPECT_EQ(lines[rays], pc::usingText(pc::cp("         Strahl ##/##: ##### mm      Länge (##/##): ##### mm"),
                                         {0.0, 0.0, p.Results.Ray(0), 0.0, 1.0, p.Results.ChordLen(0)}));
    for (int j = 0; j <= 24; ++j) {
        // Only the first 12 lines of a half have a chord beside the ray; from the thirteenth on
        // the space is free, and two of those lines carry a remark on the curve instead.
        EXPECT_EQ(lines[rays + j].find(pc::cp("Länge")) != Bytes::npos, j < 12) << j;
        EXPECT_EQ(lines[rays + j].substr(0, 16), "         Strahl ") << j;
    }
    EXPECT_EQ(lines[rays + 14].substr(31), "      Vektorstrahlen der Abwicklungskurve 1");
    EXPECT_EQ(lines[rays + 15].substr(31), "      ( rauchrohrseitig )");
    EXPECT_EQ(lines[rays + 24].substr(0, 22), "         Strahl 12/12:");
    EXPECT_EQ(lines[rays + 25], FF);
    EXPECT_EQ(lines[rays + 28], pc::cp("                  *  Abwicklungskoord. der 1. HÄLFTE *"));
    EXPECT_EQ(lines[rays + 33].substr(0, 8), " X1( 0)=");
    // The 13 points take lines rays + 33 to rays + 45, followed by the form feed that ends half 1.
    EXPECT_EQ(lines[rays + 45].substr(0, 8), " X1(12)=");
    EXPECT_EQ(lines[rays + 46], FF);
    // half 2 follows with its own numbers
    EXPECT_EQ(lines[rays + 47 + 3], pc::cp("      **********        2. ABWICKLUNGSHÄLFTE      **********"));
    // Half 2 starts at rays + 47 and repeats the layout of half 1, so its rays again begin 11
    // lines further down, now with 12/12.
    EXPECT_EQ(lines[rays + 47 + 11].substr(0, 22), "         Strahl 12/12:");
    EXPECT_NE(lines[rays + 47 + 11].find(pc::cp("Länge (12/13):")), Bytes::npos);
    EXPECT_EQ(lines.back(), FF);
    EXPECT_EQ(hl::screen().text(12, 22, 30), Bytes(30, ' '));  // the prompt cleared
}

TEST(ResultPrintout, LongRayListsBreakBeforeTheirFiftySecondLine) {
    // 52 divisions give 26 to a half and 2 * 26 + 1 = 53 rays, two more than the 51 lines allowed
    // before the break.
    kerbo_2::Program p = Computed("10", "52");
    ASSERT_EQ(p.ResultsReady, "99");
    hl::clearPrinter();
    Then("x", [&] { kerbo_2::PrintResults(p); });
    const auto lines = PrinterLines();
    size_t feeds = 0;
    std::vector<Bytes> afterFeed;
    // The comma joins the count and the recording into one branch. A form feed in the last line
    // has no line after it and is recorded as an empty text.
    for (size_t k = 0; k < lines.size(); ++k)
        if (lines[k] == FF) ++feeds, afterFeed.push_back(k + 1 < lines.size() ? lines[k + 1].substr(0, 22) : "");
    // The five of a short printout and one more inside the ray list of each half.
    EXPECT_EQ(feeds, 7u);
    // the list goes on without a heading
    EXPECT_NE(std::find(afterFeed.begin(), afterFeed.end(), "         Strahl 25/26:"), afterFeed.end());
    EXPECT_NE(std::find(afterFeed.begin(), afterFeed.end(), "         Strahl 51/52:"), afterFeed.end());
}

TEST(ResultPrintout, NoRadiusLineForACylinder) {
    kerbo_2::Program p = Computed("0", "24");
    hl::clearPrinter();
    Then("x", [&] { kerbo_2::PrintResults(p); });
    const auto lines = PrinterLines();
    EXPECT_EQ(lines[17].substr(0, 14), pc::cp("           Maß"));
    EXPECT_EQ(lines[18], "");
    EXPECT_EQ(lines[19], "");
    EXPECT_EQ(lines[20].substr(0, 22), pc::cp("           Blechstärke"));
}

TEST(ResultPrintout, PrinterOffShowsTheMessageAndReturnsToTheMenu) {
    kerbo_2::Program p = Computed();
    hl::setPrinterReady(false);
    const size_t first = Then("4" "x" "y", [&] { kerbo_2::MainMenu(p); });
    const auto& w = hl::waits();
    // The three reads are the menu, the printer prompt and the message. The menu that comes back
    // finds the script empty, and that attempt is not among the recorded reads.
    ASSERT_EQ(w.size() - first, 3u);
    EXPECT_EQ(w[first + 2].text(11, 27, 27), "BITTE DRUCKER EINSCHALTEN !");
    EXPECT_EQ(hl::screen().text(21, 22, 32), pc::cp("Bitte wählen Sie (1/2/3/4/5/6) :"));
    // A failed printout does not cost the computation, so it can be repeated from the menu.
    EXPECT_EQ(p.ResultsReady, "99");
}

TEST(ResultPrintout, WholeThicknessAndOrderTexts) {
    kerbo_2::Program p;
    // thickness 1.5 (four characters as a number text), order number and quantity typed
    RunProgram(p, "1" + Times(7, Enter) + "A-17/26" + Enter + Enter + Home + "1.5" + Enter + "12" + Enter + "H");
    ASSERT_EQ(p.ResultsReady, "99");
    hl::clearPrinter();
    Then("x", [&] { kerbo_2::PrintResults(p); });
    const auto lines = PrinterLines();
    EXPECT_EQ(lines[6], pc::cp("           Durchmesser (außen)        D1 =   410 mm"));
    // The decimals use the blanks that a whole number such as 2 leaves before the unit, so mm
    // stays in its column.
    EXPECT_EQ(lines[21], pc::cp("           Blechstärke               :    1.5 mm"));
    EXPECT_EQ(lines[23], "           Auftrags-Nr.              :   A-17/26    ");
    EXPECT_EQ(lines[24], pc::cp("           Stückzahl                 :   12  "));
    // The order number is printed again at the head of a half, in its padded form, so the separate
    // sheets can be matched to the order.
    EXPECT_EQ(lines[26], " Auftrags-Nr.    : A-17/26    ");
}
