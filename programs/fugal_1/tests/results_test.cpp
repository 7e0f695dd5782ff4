// The result screens: the input page, then coordinates, edges and rays, bend angles of each half.
#include <gtest/gtest.h>

#include <algorithm>

#include "fugal_1/results.h"
#include "transition_fixture.h"

namespace {

using namespace transition_test;

// Paging stands on the last page of a section, PageKey on a page whose section continues. They
// also start in different columns of row 23, 16 and 30, so a test that expects one cannot pass on
// the other.
const std::string Paging = "Weiter  [ W ], Zurük [ Z ], Hauptmenue [ H ] :";
const std::string PageKey = "Bitte Taste drücken !";

// The ray label at column col of each of rows from..to, as "2/A" (the corner, the letter).
std::vector<std::string> RayLabels(const hl::Screen& s, int from, int to, int col) {
    std::vector<std::string> labels;
    for (int r = from; r <= to; ++r) {
        // Three columns hold a whole label such as 2/A. Three blanks become "", so an expected
        // list can also pin the empty rows between the corners and below the last ray.
        const pc::Bytes t = s.text(r, col, 3);
        labels.push_back(t == "   " ? "" : std::string(t));
    }
    return labels;
}

// The sizes must appear as typed, with the thickness still on them, although the computation works
// with the mean sizes. The division length is the exception: 19.7 follows from the mean diameter,
// 301 * 3.1416 / 48 = 19.70, where the outside 303 would give 19.8.
TEST(ShowResults, InputPageShowsTheOutsideSizesAndAnglesAsEntered) {
    fugal_1::Program p = Computed(Tilted);
    const size_t first = Then("H", [&] { fugal_1::ShowResults(p); });
    const hl::Screen& s = At(first);
    const std::pair<int, std::string> lines[] = {
        {2, "*** EINGABEDATEN ***"},
        {4, "   X-Koordinate              XP  =   450 mm"},
        {5, "   Y-Koordinate              YP  =  -150 mm"},
        {6, "   Z-Koordinate              ZP  =    80 mm"},
        {7, "   Rechteckquerschnitt"},
        {8, "   Maß (außen)               A   =   502 mm"},
        {9, "   Maß (außen)               B   =   252 mm"},
        {10, "   Drehung um die Y-Achse    PHI1= 20.00 Grad"},
        {11, "   Drehung um die Z-Achse    PSI1= 15.00 Grad"},
        {12, "   Kreisquerschnitt"},
        {13, "   Durchmesser (außen)       D   =   303 mm"},
        {14, "   Teilung                   T   =    48 "},
        {15, "   Drehung um die Y-Achse    PHI2=-30.00 Grad"},
        {16, "   Drehung um die Z-Achse    PSI2= 25.00 Grad"},
        {17, "   Teilungslänge             TL  = 19.7 mm"},
        {19, "   Blechstärke :   2  mm      Material :  Stahl      "},
        {20, "   Stückzahl   : 3            Auftrags-Nr.    : A-17       "},
    };
    // The heading on row 2 is the one line that starts at column 30. The others are compared from
    // column 16 and carry three leading blanks, so their words begin at column 19.
    for (const auto& [row, text] : lines) EXPECT_TRUE(Shows(s, row, row == 2 ? 30 : 16, text)) << row;
    // The input page is the first section, so its prompt offers W and H but no Z.
    EXPECT_TRUE(Shows(s, 23, 19, "Weiterblättern  [ W ] , Hauptmenue [ H ] :"));
}

// Tilts typed with three places come back through radians: turned to degrees by dividing by pi
// before multiplying by 180, they round as these do, on the screen and on the printer alike.
TEST(ShowResults, TiltsTypedWithThreePlacesRoundTheSameWayOnScreenAndPrinter) {
    // Each angle has a 5 in its third place, so the small error left by the way through radians
    // decides which way it rounds: 0.505 goes up to 0.51, 0.465 down to 0.46. The second case puts
    // 0.505, 0.465 and 0.625 into other fields, where they must round as before.
    struct Case {
        float PHI1, PSI1, PHI2, PSI2;  // as typed
        const char* shown[4];          // PHI1, PSI1, PHI2, PSI2
    } cases[] = {
        {0.505f, 0.465f, 0.625f, 0.575f, {"  0.51", "  0.46", "  0.62", "  0.58"}},
        {0.695f, 0.625f, 0.465f, 0.505f, {"  0.69", "  0.62", "  0.46", "  0.51"}},
    };
    // These are the rows of the four angles on the input page, in the order PHI1, PSI1, PHI2, PSI2
    // that names and shown follow too.
    const int rows[] = {10, 11, 15, 16};
    const char* names[] = {"PHI1", "PSI1", "PHI2", "PSI2"};
    for (const Case& c : cases) {
        Typed typed = Tilted;
        typed.PHI1 = c.PHI1, typed.PSI1 = c.PSI1, typed.PHI2 = c.PHI2, typed.PSI2 = c.PSI2;
        fugal_1::Program p = Computed(typed);
        const size_t first = Then("H", [&] { fugal_1::ShowResults(p); });
        // Printing uses the same computed program as the screen, so a difference between the two
        // can only come from the output. The index in first stays valid after this second run and
        // still finds the input page below.
        Then(" ", [&] { fugal_1::PrintResults(p); });
        const std::vector<pc::Bytes> printed = LinesAfterReset();
        for (int i = 0; i < 4; ++i) {
            // Even i are the turns about the Y axis, odd i those about the Z axis.
            const std::string line = std::string(i % 2 ? "Drehung um die Z-Achse    " : "Drehung um die Y-Achse    ") +
                                     names[i] + "=" + c.shown[i] + " Grad";
            EXPECT_TRUE(Shows(At(first), rows[i], 19, line)) << names[i];
            // The printed line is the screen's text behind eleven blanks, and it has to occur
            // exactly once.
            EXPECT_EQ(std::count(printed.begin(), printed.end(), pc::cp("           " + line)), 1) << line;
        }
    }
}

// T = 24: 17 points, six rays of each corner's seven on the first page of the edges.
TEST(ShowResults, SectionsBreakAfterRowTwenty) {
    // A half has N = T / 2 + 5 points, here 17: four numbered ones, then the circle points A to M.
    // Rows 8 to 20 hold 13 of them, so the first page ends with I, the ninth letter.
    fugal_1::Program p = Computed(Presets);
    // input; coordinates on two pages; edges and rays on two; bend angles on two
    const size_t first = Then("W" " W" " W" " H", [&] { fugal_1::ShowResults(p); });
    const hl::Screen& coords1 = At(first + 1);
    EXPECT_TRUE(Shows(coords1, 5, 20, "*  Abwicklungskoord. der Oberen Hälfte *"));
    EXPECT_TRUE(Shows(coords1, 8, 24, "X( 1)=    6 mm    Y( 1)=    0 mm"));
    EXPECT_TRUE(Shows(coords1, 20, 24, "X(I )="));
    EXPECT_TRUE(Shows(coords1, 23, 30, PageKey));
    const hl::Screen& coords2 = At(first + 2);
    EXPECT_TRUE(Shows(coords2, 8, 24, "X(J )="));
    EXPECT_TRUE(Shows(coords2, 11, 24, "X(M )="));
    // Point 17 stands on row 11, so a blank row 12 shows that the list ends at N.
    EXPECT_TRUE(Shows(coords2, 12, 24, "             "));
    EXPECT_TRUE(Shows(coords2, 23, 16, Paging));

    const hl::Screen& edges1 = At(first + 3);
    EXPECT_TRUE(Shows(edges1, 5, 25, "* Länge der Kanten und Strahlen der *"));
    EXPECT_TRUE(Shows(edges1, 6, 22, "* Übergangsabwickl. auf der Oberen Hälfte *"));
    // the edges are the mean sizes A/2, B, A/2
    EXPECT_TRUE(Shows(edges1, 9, 30, "Kante  1/2 :   300 mm"));
    EXPECT_TRUE(Shows(edges1, 10, 30, "Kante  2/3 :   300 mm"));
    EXPECT_TRUE(Shows(edges1, 11, 30, "Kante  3/4 :   300 mm"));
    EXPECT_TRUE(Shows(edges1, 12, 30, "Kante  1/A  :"));
    EXPECT_TRUE(Shows(edges1, 13, 30, "Kante  4/M  :"));
    // Row 14 separates the edges from the rays, which leaves rows 15 to 20 for six of the seven.
    EXPECT_EQ(RayLabels(edges1, 14, 20, 38), (std::vector<std::string>{"", "2/A", "2/B", "2/C", "2/D", "2/E", "2/F"}));
    const hl::Screen& edges2 = At(first + 4);
    // A section goes on at row 8. G appears under both corners because the ray at T / 4 is the
    // last of corner 2 and the first of corner 3; two empty rows part the corners.
    EXPECT_EQ(RayLabels(edges2, 8, 18, 38),
              (std::vector<std::string>{"2/G", "", "", "3/G", "3/H", "3/I", "3/J", "3/K", "3/L", "3/M", ""}));

    const hl::Screen& bends1 = At(first + 5);
    EXPECT_TRUE(Shows(bends1, 5, 23, "* Kantungswinkel an den einzelnen *"));
    EXPECT_TRUE(Shows(bends1, 6, 16, "* Biegelinien des Übergangs auf der Oberen Hälfte *"));
    // The bend angles start on row 9, not 15, so all seven of corner 2 and three of corner 3 fit
    // here. Their second page also begins on row 9, one row lower than that of the edges.
    EXPECT_EQ(RayLabels(bends1, 9, 20, 41),
              (std::vector<std::string>{"2/A", "2/B", "2/C", "2/D", "2/E", "2/F", "2/G", "", "", "3/G", "3/H", "3/I"}));
    const hl::Screen& bends2 = At(first + 6);
    EXPECT_EQ(RayLabels(bends2, 9, 13, 41), (std::vector<std::string>{"3/J", "3/K", "3/L", "3/M", ""}));
}

// T = 16: the second corner's rays would begin on row 22 and go to a page of their own.
TEST(ShowResults, SecondCornerOnAPageOfItsOwn) {
    // With T = 16 there are 13 points, which just fill rows 8 to 20. The coordinates take a single
    // page, so W leads straight on to the edges.
    fugal_1::Program p = Computed(Centred);
    const size_t first = Then("W" "W" " H", [&] { fugal_1::ShowResults(p); });
    const hl::Screen& edges1 = At(first + 2);
    EXPECT_EQ(RayLabels(edges1, 15, 20, 38), (std::vector<std::string>{"2/A", "2/B", "2/C", "2/D", "2/E", ""}));
    EXPECT_TRUE(Shows(edges1, 23, 30, PageKey));
    const hl::Screen& edges2 = At(first + 3);
    // A corner that starts a page has an empty row 8 above it, unlike a corner carried over in the
    // middle, whose next ray stands on row 8 itself.
    EXPECT_EQ(RayLabels(edges2, 8, 14, 38), (std::vector<std::string>{"", "3/E", "3/F", "3/G", "3/H", "3/I", ""}));
}

TEST(ShowResults, FortyEightDivisionsListTheCoordinatesOnThreePages) {
    fugal_1::Program p = Computed(Tilted);
    const size_t first = Then("W" "  H", [&] { fugal_1::ShowResults(p); });
    // The 29 points split into 13 + 13 + 3. The third page opens with point 27, the 23rd circle
    // point and so W.
    const struct {
        int rows;
        const char* firstLabel;
    } pages[] = {{13, "X( 1)"}, {13, "X(J )"}, {3, "X(W )"}};
    for (int k = 0; k < 3; ++k) {
        const hl::Screen& s = At(first + 1 + k);
        EXPECT_TRUE(Shows(s, 8, 24, pages[k].firstLabel)) << k;
        // The last filled row is 7 + rows: 20 on the full pages and 10 on the third, where row 11
        // must then be empty.
        EXPECT_EQ(s.text(7 + pages[k].rows, 24, 1), "X") << k;
        if (pages[k].rows < 13) {
            EXPECT_EQ(s.text(8 + pages[k].rows, 24, 1), " ") << k;
        }
    }
    EXPECT_TRUE(Shows(At(first + 3), 23, 16, Paging));
}

// W on, Z back one section, H out: which heading stands at each key. With T = 8 the edges and
// rays take two pages, the second corner's last two rays on the second.
TEST(ShowResults, SectionsGoOnAndBack) {
    const char* const Input = "*** EINGABEDATEN ***";
    const char* const Coords = "*  Abwicklungskoord. der ";
    const char* const Edges = "* Länge der Kanten";
    const char* const Bends = "* Kantungswinkel an";
    // One heading is listed for each key, namely the one on the screen when that key is read. The
    // cases also pin that Z from the second half returns to the bend angles of the first, that
    // going back into the edges opens their first page, that small letters work, and that W on the
    // last section ends the display.
    struct Case {
        pc::Bytes keys;
        std::vector<std::pair<std::string, int>> headings;  // heading and half at each key
    } cases[] = {
        {"WW WWZZ H",
         {{Input, 0},
          {Coords, 1},
          {Edges, 1},
          {Edges, 1},
          {Bends, 1},
          {Coords, 2},
          {Bends, 1},
          {Edges, 1},
          {Edges, 1}}},
        {"WZH", {{Input, 0}, {Coords, 1}, {Input, 0}}},
        {"ww wwW wW",
         {{Input, 0},
          {Coords, 1},
          {Edges, 1},
          {Edges, 1},
          {Bends, 1},
          {Coords, 2},
          {Edges, 2},
          {Edges, 2},
          {Bends, 2}}},
    };
    for (const Case& c : cases) {
        fugal_1::Program p = Computed(Coarse);
        const size_t first = Then(c.keys, [&] { fugal_1::ShowResults(p); });
        // The number of waits must match before the loop reads the screens by index. A mismatch
        // ends the whole test, later cases included.
        ASSERT_EQ(hl::waits().size() - first, c.headings.size()) << c.keys;
        for (size_t k = 0; k < c.headings.size(); ++k) {
            const auto& [heading, half] = c.headings[k];
            const hl::Screen& s = At(first + k);
            // The input heading and the segment number are on row 2, the section headings on row
            // 5, and the word for the half on row 5 or 6 depending on the section. Joining the
            // rows lets one search serve them all.
            const std::string row2 = pc::utf8(s.row(2)), rows = pc::utf8(s.row(2) + s.row(5) + s.row(6));
            EXPECT_NE(rows.find(heading), std::string::npos) << c.keys << " " << k;
            // Half 0 marks the input page, which belongs to neither half.
            if (half > 0) {
                EXPECT_NE(row2.find("SEGMENT  " + std::to_string(half)), std::string::npos) << c.keys << " " << k;
                EXPECT_NE(rows.find(half == 1 ? "Oberen" : "Unteren"), std::string::npos) << c.keys << " " << k;
            }
        }
    }
}

// The second half starts at point 4, which it shares with the first, and runs to 7, which in space
// is point 1 again. Its circle letters restart at A, so with T = 8 they end at E.
TEST(ShowResults, SecondHalfLabelsFromFourAndItsOwnLetters) {
    fugal_1::Program p = Computed(Coarse);
    // Five keys pass the input page and the four pages of the first half, so its coordinates are
    // at first + 5 and the first page of its edges at first + 6.
    const size_t first = Then("WW WWW ", [&] { fugal_1::ShowResults(p); });
    const hl::Screen& coords = At(first + 5);
    EXPECT_TRUE(Shows(coords, 8, 24, "X( 4)="));
    EXPECT_TRUE(Shows(coords, 11, 24, "X( 7)="));
    EXPECT_TRUE(Shows(coords, 12, 24, "X(A )="));
    EXPECT_TRUE(Shows(coords, 16, 24, "X(E )="));
    const hl::Screen& edges = At(first + 6);
    EXPECT_TRUE(Shows(edges, 9, 30, "Kante  4/5 :"));
    EXPECT_TRUE(Shows(edges, 12, 30, "Kante  4/A  :"));
    EXPECT_TRUE(Shows(edges, 13, 30, "Kante  7/E  :"));
    EXPECT_EQ(RayLabels(edges, 15, 21, 38), (std::vector<std::string>{"5/A", "5/B", "5/C", "", "", "6/C", ""}));
}

}  // namespace
