/*
 * Computes a transition from typed input, then sends choice 3 or 4 to the same program object and
 * compares the screens or the printer's bytes with fixed text or with lines formatted from the
 * computed fields. Computed runs the input; More sends further keys and returns the position from
 * which the new screens are picked out. The recorded screens and the printer output are held by
 * hl, outside the program object. Printing tests therefore empty the printer before choice 4, and
 * PrintedLines expects the output to begin with the reset.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fixture.h"

using namespace spitzo::test;

namespace {

// The first list is in the form's order: XP, YP, ZP, the two outer diameters, T. The turns are
// PHI1, PSI1, PHI2, PSI2. A nonzero YP, as in the default, makes the two halves differ; tests of
// equal halves must pass "0".
Run Computed(const char* T, const char* YP = "100", std::initializer_list<const char*> turns = {"10", "0", "0", "0"},
             const char* orderNo = "4711") {
    return RunProgram(NewInput({"600", YP, "0", "621", "401", T}, turns, orderNo));
}

// Converted to the program's character set, the text has 21 bytes, one for each character, which
// is the length read from row 23. As UTF-8 it would have 22 because of the ü and could not match.
const Bytes PageKey = pc::cp("Bitte Taste drücken !");

// The screens of the listing, one per key read after choice 3, with the keys to read.
std::vector<hl::Screen> Listing(spitzo::Program& p, const Bytes& keys) {
    // The screen at this position is the menu on which the 3 itself is read, hence the + 1 below:
    // the listing's first page is the one that reads the first of the given keys.
    const size_t first = More(p, "3" + keys);
    return {hl::waits().begin() + static_cast<long>(first) + 1, hl::waits().end()};
}

TEST(ShowResults, TheInputPage) {
    auto r = Computed("24");
    const auto s = Listing(*r.p, "H").at(0);
    EXPECT_TRUE(Shows(s, 2, 30, "*** EINGABEDATEN ***"));
    EXPECT_TRUE(Shows(s, 4, 16, "   X-Koordinate              PX  =   600 mm"));
    EXPECT_TRUE(Shows(s, 5, 16, "   Y-Koordinate              PY  =   100 mm"));
    EXPECT_TRUE(Shows(s, 8, 16, "   Durchmesser (außen)       D1  =   621 mm"));
    EXPECT_TRUE(Shows(s, 9, 16, "   Drehung um die Y-Achse    PHI1= 10.00 Grad"));
    EXPECT_TRUE(Shows(s, 12, 16, "   Durchmesser (außen)       D2  =   401 mm"));
    EXPECT_TRUE(Shows(s, 16, 16, "   Teilung                   T   =    24 "));
    // The division lengths belong to the mean diameters, though the page lists the outer ones:
    // 3.1416 * 400 / 24 is about 52.36, shown as 52.4, where 401 would give 52.49 and show 52.5.
    EXPECT_TRUE(Shows(s, 17, 16, "   Teilungslänge  TL1= 81.1 mm   Teilungslänge  TL2= 52.4 mm"));
    EXPECT_TRUE(Shows(s, 19, 16, "   Blechstärke :   1  mm      Material :  "));
    EXPECT_TRUE(Shows(s, 20, 16, "   Stückzahl   :              Auftrags-Nr.    : 4711"));
    EXPECT_TRUE(Shows(s, 23, 19, "Weiterblättern  [ W ] , Hauptmenue [ H ] :"));
    EXPECT_TRUE(ShowsMenu(hl::screen()));
}

// What a listing page holds: its heading and its first and last line.
struct PageCheck {
    int headRow, headCol;
    const char* head;
    const char* firstLine;  // on row 9
    // 20 on a full page, as the list runs from row 9 to row 20 and so holds 12 lines; 9 when a
    // single line is left over.
    int lastRow;
    const char* lastLine;
    bool full;  // ends with the page key
};

void Expect(const hl::Screen& s, const PageCheck& c, int col, const std::string& what) {
    EXPECT_TRUE(Shows(s, c.headRow, c.headCol, c.head)) << what;
    EXPECT_TRUE(Shows(s, 9, col, c.firstLine)) << what;
    EXPECT_TRUE(Shows(s, c.lastRow, col, c.lastLine)) << what;
    // On a short page the row after the last line must be blank, which catches a line too many or
    // remains of the page before.
    if (c.lastRow < 20) {
        EXPECT_EQ(s.text(c.lastRow + 1, col, 10), Bytes(10, ' ')) << what;
    }
    // Compared both ways: a full page without the prompt fails, and so does a section's last page
    // that still shows it.
    EXPECT_EQ(s.text(23, 30, 21) == PageKey, c.full) << what;
}

// Half of 24 divisions has 13 points and 25 rays, so at 12 lines a page the points take 12 + 1 and
// the rays 12 + 12 + 1. Within a section any key, here x, turns the page; W on its last page goes
// on to the next section.
TEST(ShowResults, CoordinateAndRayPagesOfBothHalvesAt24Divisions) {
    auto r = Computed("24");
    // input, coordinates 1 (2 pages), rays 1 (3 pages), coordinates 2 (2), rays 2 (3)
    const auto w = Listing(*r.p, "W" "x" "W" "x" "x" "W" "x" "W" "x" "x" "W");
    ASSERT_EQ(w.size(), 11u);
    const char* coords = "*  Abwicklungskoord. der ";
    Expect(w[1], {5, 22, coords, " X1( 0)=", 20, " X1(11)=", true}, 4, "coordinates 1");
    Expect(w[2], {5, 22, coords, " X1(12)=", 9, " X1(12)=", false}, 4, "coordinates 1, page 2");
    // Ray r is labelled with r / 2 and (r + 1) / 2 in whole numbers: ray 11 ends the first page as
    // 5/ 6 and ray 12 opens the second as 6/ 6.
    Expect(w[3], {6, 22, "    * Übergangsabwickl. 1. Hälfte *", "Strahl  0/ 0:", 20, "Strahl  5/ 6:", true}, 30,
           "rays 1");
    Expect(w[4], {5, 23, "       * Strahlenlängen der *", "Strahl  6/ 6:", 20, "Strahl 11/12:", true}, 30,
           "rays 1, page 2");
    Expect(w[5], {7, 22, "    ===============================", "Strahl 12/12:", 9, "Strahl 12/12:", false}, 30,
           "rays 1, page 3");
    // Half 2 begins again at division 12, which also closed half 1: both halves list the seam they
    // share.
    Expect(w[6], {5, 22, "*  Abwicklungskoord. der 2. Hälfte *", " X1(12)=", 20, " X1(23)=", true}, 4, "coordinates 2");
    Expect(w[7], {7, 4, " X-Koordinaten", " X1(24)=", 9, " X1(24)=", false}, 4, "coordinates 2, page 2");
    Expect(w[8], {6, 22, "    * Übergangsabwickl. 2. Hälfte *", "Strahl 12/12:", 20, "Strahl 17/18:", true}, 30,
           "rays 2");
    Expect(w[10], {3, 3, "_____", "Strahl 24/24:", 9, "Strahl 24/24:", false}, 30, "rays 2, page 3");
    EXPECT_TRUE(Shows(w[2], 2, 17, "**********   ABWICKLUNGS-SEGMENT  1   **********"));
    EXPECT_TRUE(Shows(w[10], 2, 17, "**********   ABWICKLUNGS-SEGMENT  2   **********"));
    EXPECT_TRUE(Shows(w[10], 23, 16, "Weiter  [ W ], Zurük [ Z ], Hauptmenue [ H ] :"));
    EXPECT_TRUE(ShowsMenu(hl::screen()));  // W after the last rays ends the listing
}

// With 8 divisions a half has 5 points and 9 rays, so each section fits one page and W moves
// straight on. Division 4 then stands on row 9 + 4 = 13, ray 1 on row 10 and ray 8 on row 17.
TEST(ShowResults, TheFittedCoordinatesAndTheRaysListed) {
    auto r = Computed("8");
    const auto w = Listing(*r.p, "W" "W" "H");
    ASSERT_EQ(w.size(), 3u);
    const auto& p = *r.p;
    const auto& h = p.Halves;
    EXPECT_EQ(w[1].text(13, 4, 34),
              pc::usingText(" X1(##)=##### mm   Y1(##)=##### mm", {4.0, h.CutHalfX(1, 4), 4.0, h.CutHalfY(1, 4)})
                  .substr(0, 34));
    EXPECT_EQ(w[1].text(13, 43, 34),
              pc::usingText(" X2(##)=##### mm   Y2(##)=##### mm", {4.0, h.RimHalfX(1, 4), 4.0, h.RimHalfY(1, 4)})
                  .substr(0, 34));
    EXPECT_EQ(w[2].text(10, 30, 22), pc::usingText("Strahl ##/##: ##### mm", {0.0, 1.0, p.Ray(1)}));
    EXPECT_EQ(w[2].text(17, 30, 22), pc::usingText("Strahl ##/##: ##### mm", {4.0, 4.0, p.Ray(8)}));
}

// Entry k of sections is the screen on which key k is read; an empty entry stands for the input
// page and a blank for a page of rays. In WWWZZH the third W reaches the coordinates of half 2,
// and the two Z step back over the rays of half 1 to its coordinates.
TEST(ShowResults, BackWithZ) {
    struct Case {
        Bytes keys;
        std::vector<const char*> sections;  // at each key read, row 5 from column 22
    } cases[] = {
        {"WZH", {"", "*  Abwicklungskoord. der 1. Hälfte *", ""}},
        {"WWZH", {"", "*  Abwicklungskoord. der 1. Hälfte *", " ", "*  Abwicklungskoord. der 1. Hälfte *"}},
        {"WWWZZH",
         {"", "*  Abwicklungskoord. der 1. Hälfte *", " ", "*  Abwicklungskoord. der 2. Hälfte *", " ",
          "*  Abwicklungskoord. der 1. Hälfte *"}},
    };
    for (const auto& c : cases) {
        auto r = Computed("8");
        const auto w = Listing(*r.p, c.keys);
        ASSERT_EQ(w.size(), c.sections.size()) << c.keys;
        for (size_t k = 0; k < w.size(); ++k) {
            const std::string want = c.sections[k];
            if (want.empty()) {
                EXPECT_TRUE(Shows(w[k], 2, 30, "*** EINGABEDATEN ***")) << c.keys << " " << k;
            } else if (want == " ") {
                // This heading line is the same for both halves, as the half is named on row 6, so
                // the check proves a page of rays but not whose.
                EXPECT_TRUE(Shows(w[k], 5, 23, "       * Strahlenlängen der *")) << c.keys << " " << k;
            } else {
                EXPECT_TRUE(Shows(w[k], 5, 22, want)) << c.keys << " " << k;
            }
        }
        EXPECT_TRUE(ShowsMenu(hl::screen())) << c.keys;
    }
}

// The printer's lines after the reset, CR LF removed.
std::vector<Bytes> PrintedLines() {
    const Bytes& out = hl::printer();
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_EQ(out.substr(0, 2), "\x1b@");
    std::vector<Bytes> lines;
    size_t at = 2;
    for (size_t end = out.find("\r\n", at); end != Bytes::npos; end = out.find("\r\n", at)) {
        lines.push_back(out.substr(at, end - at));
        at = end + 2;
    }
    // Holds only if the output ends with CR LF; a last line left unfinished would be missing from
    // the result and is reported here. A form feed comes out as a line of its own.
    EXPECT_EQ(at, out.size());
    return lines;
}

// Returns lines.size() when the text is not found, so the tests write "< l.size()" for present and
// "== l.size()" for absent. The text is given in UTF-8 and converted before the comparison.
size_t Find(const std::vector<Bytes>& lines, const std::string& utf8, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(pc::cp(utf8)) != Bytes::npos) return i;
    return lines.size();
}

TEST(PrintResults, TheInputBlockAndBothHalves) {
    auto r = Computed("24", "100", {"10", "0", "0", "0"}, "AB-12345678");
    hl::clearPrinter();
    const size_t first = More(*r.p, "4" "x");
    EXPECT_TRUE(Shows(At(first + 1), 12, 22, " **** Drucker einschalten ****"));
    const auto l = PrintedLines();
    const Bytes feed = "\x0c";
    ASSERT_GT(l.size(), 30u);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], Bytes(77, '-'));
    EXPECT_EQ(l[2], "                 ***  KONISCHES ROHRSEGMENT     (2teilig) ***");
    EXPECT_EQ(l[5], "           X-Koordinate              XP  =   600 mm");
    EXPECT_EQ(l[11], pc::cp("           Drehung um die Y-Achse    PHI1= 10.00 Grad"));
    EXPECT_EQ(l[20], pc::cp("           Teilungslänge             TL1 =  81.1 mm"));
    EXPECT_EQ(l[25], pc::cp("           Material                  :              "));
    EXPECT_EQ(l[26], "           Auftrags-Nr.              :   AB-12345678");
    EXPECT_EQ(Find(l, "Abwicklung 1. Haelfte = Abwicklung 2. Haelfte"), l.size());
    EXPECT_EQ(l[30], feed);
    EXPECT_EQ(l[31], " Auftrags-Nr.    : K AB-1234");  // seven characters in the half headings
    EXPECT_EQ(l[34], pc::cp("      **********        1. ABWICKLUNGSHÄLFTE      **********"));
    EXPECT_EQ(l[39], pc::cp("                   * Übergangsabwickl. 1. HÄLFTE *"));
    EXPECT_EQ(l[42], pc::usingText("                       Strahl ##/##: ##### mm", {0.0, 0.0, r.p->Ray(0)}));
    EXPECT_EQ(l[42 + 24], pc::usingText("                       Strahl ##/##: ##### mm", {12.0, 12.0, r.p->Ray(24)}));
    EXPECT_EQ(l[42 + 25], feed);
    const size_t half2 = Find(l, "2. ABWICKLUNGSHÄLFTE");
    ASSERT_LT(half2, l.size());
    EXPECT_LT(Find(l, "Übergangsabwickl. 2. HÄLFTE", half2), l.size());
    EXPECT_EQ(l.back(), feed);
    // Points count from 0 within a half while the labels carry the division: point 12 of half 2 is
    // division 12 + 12 = 24.
    EXPECT_EQ(l[l.size() - 2],
              pc::usingText(" X1(##)=##### mm   Y1(##)=##### mm      X2(##)=##### mm   Y2(##)=##### mm",
                            {24.0, r.p->Halves.CutHalfX(2, 12), 24.0, r.p->Halves.CutHalfY(2, 12), 24.0,
                             r.p->Halves.RimHalfX(2, 12), 24.0, r.p->Halves.RimHalfY(2, 12)}));
}

TEST(PrintResults, EqualHalvesPrintOnce) {
    auto r = Computed("24", "0", {"0", "0", "0", "0"});
    hl::clearPrinter();
    More(*r.p, "4" "x");
    const auto l = PrintedLines();
    const size_t note = Find(l, "            *** Abwicklung 1. Haelfte = Abwicklung 2. Haelfte ***");
    EXPECT_EQ(note, 30u);
    EXPECT_EQ(l.at(31), "\x0c");
    EXPECT_LT(Find(l, "1. ABWICKLUNGSHÄLFTE"), l.size());
    EXPECT_EQ(Find(l, "2. ABWICKLUNGSHÄLFTE"), l.size());
}

TEST(PrintResults, HalvesPrintOnceOnlyWhenTurnedAlikeAboutY) {
    // Centred circles, neither turned about z: turned alike about y the halves mirror each
    // other; turned apart their strips twist, each half's diagonals crossing the other's, and
    // both halves are printed with no note.
    struct Case {
        std::initializer_list<const char*> turns;
        bool once;
    } cases[] = {{{"25", "0", "25", "0"}, true}, {{"25", "0", "-25", "0"}, false}, {{"0", "0", "30", "0"}, false}};
    for (const Case& c : cases) {
        auto r = Computed("24", "0", c.turns);
        hl::clearPrinter();
        More(*r.p, "4" "x");
        const auto l = PrintedLines();
        const bool note = Find(l, "            *** Abwicklung 1. Haelfte = Abwicklung 2. Haelfte ***") < l.size();
        EXPECT_EQ(note, c.once) << *c.turns.begin() << " " << *(c.turns.begin() + 2);
        // The note and the missing second half must go together: a note followed by both halves,
        // or one half printed without the note, fails.
        EXPECT_EQ(Find(l, "2. ABWICKLUNGSHÄLFTE") == l.size(), c.once) << *(c.turns.begin() + 2);
    }
}

// At 96 divisions a half has 97 rays. The first 51 fill lines first to first + 50, the form feed
// takes first + 51, and the other 46 run from first + 52 to first + 97, with the closing feed
// after them. Half 2 starts at ray 96, so its first ray past the break is 96 + 51 = 147, labelled
// 73/74.
TEST(PrintResults, ALongRayListBreaksBeforeIts52ndLine) {
    auto r = Computed("96");
    hl::clearPrinter();
    More(*r.p, "4" "x");
    const auto l = PrintedLines();
    for (int half = 1; half <= 2; ++half) {
        // The search for the ray starts at the half's own heading, because "Strahl 48/48:" is also
        // the last ray of half 1 and would be found there first.
        const size_t first =
            Find(l, half == 1 ? "Strahl  0/ 0:" : "Strahl 48/48:", Find(l, half == 1 ? "1. ABW" : "2. ABW"));
        ASSERT_LT(first, l.size());
        EXPECT_NE(l[first + 50], "\x0c") << half;
        EXPECT_EQ(l[first + 51], "\x0c") << half;
        EXPECT_EQ(l[first + 52],
                  pc::usingText("                       Strahl ##/##: ##### mm",
                                {half == 1 ? 25.0 : 73.0, half == 1 ? 26.0 : 74.0, r.p->Ray(half == 1 ? 51 : 96 + 51)}))
            << half;
        EXPECT_EQ(l[first + 97],
                  pc::usingText("                       Strahl ##/##: ##### mm",
                                {half == 1 ? 48.0 : 96.0, half == 1 ? 48.0 : 96.0, r.p->Ray(half == 1 ? 96 : 192)}))
            << half;  // 97 rays in all
        EXPECT_EQ(l[first + 98], "\x0c") << half;
    }
}

TEST(PrintResults, APrinterThatIsOffAbandonsThePrintout) {
    auto r = Computed("24");
    hl::clearPrinter();
    hl::setPrinterReady(false);
    More(*r.p, "4" "x" "x");
    EXPECT_TRUE(hl::printer().empty());
    EXPECT_EQ(hl::beeps(), 1);
    EXPECT_TRUE(ShowsMenu(hl::screen()));
    // Only the printout is given up; the results stay available, unlike after a failed
    // computation.
    EXPECT_EQ(r.p->ResultsReady, "99");
}

TEST(Listings, AnglesComeBackFromTheirRadiansInSinglePrecision) {
    // PHI1, PSI1, PHI2, PSI2 typed with three places; in double precision each would round the
    // other way
    auto r = Computed("24", "100", {"0.805", "0.465", "-.625", "3.905"});
    // Every angle lies halfway between two shown values, so the last bit left by the conversion to
    // radians and back decides: 0.805 goes up to 0.81, 0.465 down to 0.46. The texts are fixed
    // because values recomputed here could shift together with the program's.
    const char* const shown[] = {"  0.81", "  0.46", " -0.62", "  3.90"};
    const auto screen = Listing(*r.p, "H").at(0);
    hl::clearPrinter();
    More(*r.p, "4" "x");
    const auto printed = PrintedLines();
    ASSERT_GT(printed.size(), 18u);
    const int screenRows[] = {9, 10, 13, 14};
    const size_t printedLines[] = {11, 12, 16, 17};
    const char* const names[] = {"PHI1", "PSI1", "PHI2", "PSI2"};
    for (int a = 0; a < 4; ++a) {
        const std::string axis = a % 2 == 0 ? "Y" : "Z";
        EXPECT_TRUE(Shows(screen, screenRows[a], 16,
                          "   Drehung um die " + axis + "-Achse    " + names[a] + "=" + shown[a] + " Grad"))
            << names[a];
        EXPECT_EQ(printed[printedLines[a]],
                  "           Drehung um die " + axis + "-Achse    " + names[a] + "=" + shown[a] + " Grad")
            << names[a];
    }
}

}  // namespace
