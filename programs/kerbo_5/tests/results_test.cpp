/*
 * Checks the result listings, paged on the screen by ShowResults and printed by PrintResults. Both
 * are run through Then on a part from ComputedOnMachine. Screen tests add the number of keys read
 * to the index Then returns and look at that page with At, so a changed page count shifts the
 * later indices. Printer tests read the output as lines from LinesAfterReset.
 */
#include "kerbo_5/results.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "kerbo_5/tests/screens_fixture.h"

namespace {
using namespace transition_test;
using kerbo_5::Program;

// A form feed comes as a line of its own in LinesAfterReset, so counting these lines counts the
// pages.
const pc::Bytes FF = "\x0c";

// The listing gives outside sizes, while the computation takes off the sheet of 2 mm: B = 252 here
// is the edge 2/3 of 250 mm in the later sections. TL follows the mean diameter too: 321 mm times
// pi, divided by 24, is 42.0 mm.
TEST(ShowResults, InputPageShowsTheOutsideSizes) {
    const Program p = ComputedOnMachine();
    const hl::Screen& s = At(Then("H", [&] { kerbo_5::ShowResults(p); }));
    EXPECT_TRUE(Shows(s, 3, 30, "*** EINGABEDATEN ***"));
    const struct {
        int row;
        const char* text;
    } rows[] = {
        {5, "   Stutzenlänge              LS =   600 mm"},  {7, "   Maß  (außen)              A  =   552 mm"},
        {8, "   Maß  (außen)              B  =   252 mm"},  {10, "   Durchmesser (außen)       D2 =   323 mm"},
        {11, "   Teilung                   T  =    24 "},   {12, "   Teilungslänge             TL =  42.0 mm"},
        {13, "   Rauchrohrdurch. (außen)   D1 =   353 mm"}, {14, "   Neigungswinkel            α  =  4.00 Grad"},
        {16, "   Maß                       HU =   201 mm"}, {17, "   Maß                       HO =   351 mm"},
        {18, "   Achsversatz               VS =     0 mm"},
    };
    for (const auto& r : rows) EXPECT_TRUE(Shows(s, r.row, 18, r.text));
    EXPECT_TRUE(Shows(s, 20, 16, "   Blechstärke :   2  mm      Material :  St 37      "));
    EXPECT_TRUE(Shows(s, 21, 16, "   Stückzahl   : 3            Auftrags-Nr.  : A-17       "));
    EXPECT_TRUE(Shows(s, 23, 19, "Weiterblättern  [ W ] , Hauptmenue [ H ] :"));
}

// A thickness text longer than its three places is shown whole.
TEST(ShowResults, WholeThicknessText) {
    Program p = ComputedOnMachine({.s = 1.25f});
    const hl::Screen& s = At(Then("H", [&] { kerbo_5::ShowResults(p); }));
    EXPECT_TRUE(Shows(s, 20, 16, "   Blechstärke :   1.25 mm"));
}

// T = 24: 17 outline points on 13 rows and 4; the lower half's foot points are 4 to 7.
TEST(ShowResults, CoordinatesOnTwoPages) {
    const Program p = ComputedOnMachine();
    // input page, coordinates, curve, edges and rays, bends (each but the curve on two pages), half 2
    const size_t k = Then("W" "x" "W" "W" "x" "W" "x" "W" "x" "H", [&] { kerbo_5::ShowResults(p); });
    const hl::Screen &first = At(k + 1), &second = At(k + 2);
    EXPECT_TRUE(Shows(first, 2, 17, "**********   ABWICKLUNGS-SEGMENT  1   **********"));
    EXPECT_TRUE(Shows(first, 5, 20, "*  Abwicklungskoord. der Oberen Hälfte *"));
    EXPECT_TRUE(Shows(first, 8, 24, "X( 1)=  164 mm"));
    EXPECT_TRUE(Shows(first, 8, 42, "Y( 1)=    0 mm"));
    EXPECT_TRUE(Shows(first, 12, 24, "X(A )=  599 mm"));
    EXPECT_EQ(RowsWith(first, 24, "X(").size(), 13u);
    EXPECT_TRUE(Shows(first, 23, 30, "Bitte Taste drücken !"));
    EXPECT_EQ(RowsWith(second, 24, "X("), (std::vector<int>{8, 9, 10, 11}));
    EXPECT_TRUE(Shows(second, 11, 24, "X(M )="));
    // Eight keys lie between the input page and this one: "x" turns a page within a section, W on
    // a section's last page opens the next section, and after the bend angles comes the other
    // half.
    const hl::Screen& lower = At(k + 8);
    EXPECT_TRUE(Shows(lower, 2, 17, "**********   ABWICKLUNGS-SEGMENT  2   **********"));
    EXPECT_TRUE(Shows(lower, 5, 20, "*  Abwicklungskoord. der Unteren Hälfte *"));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Shows(lower, 8 + i, 24, "X( " + std::to_string(4 + i) + ")=")) << i;
}

TEST(ShowResults, CurvePointsOfTheUpperHalf) {
    const Program p = ComputedOnMachine();
    const hl::Screen& s = At(Then("W" "x" "W" "H", [&] { kerbo_5::ShowResults(p); }) + 3);
    EXPECT_TRUE(Shows(s, 5, 14, "* Kurvenpunktkoord. des Übergangs auf der Oberen Hälfte *"));
    EXPECT_TRUE(Shows(s, 6, 18, "    ( Bezogen auf Kante 2-3 bzw. 5-6 )"));
    // The heights rise to 57 mm at the fourth point and fall the same way, while U runs over the
    // whole edge 2/3, from 0 to 250 mm. Numbers stand right-aligned in five places.
    const char* v[] = {"    0", "   31", "   50", "   57", "   50", "   31", "    0"};
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(Shows(s, 9 + i, 41, "V( " + std::to_string(i + 1) + ")=" + v[i] + " mm")) << i;
    EXPECT_TRUE(Shows(s, 15, 23, "U( 7)=  250 mm"));
}

// Where the rays of the edges-and-rays section stand for T = 24 and T = 16.
TEST(ShowResults, EdgesAndRaysPaged) {
    {
        const Program p = ComputedOnMachine();
        const size_t k = Then("W" "x" "W" "W" "x" "W" "x" "H", [&] { kerbo_5::ShowResults(p); });
        // The middle socket point gets a ray from both corners. Of the 13 points for T = 24 that
        // is the seventh, G: corner 2 has the rays A to G, corner 3 those from G to M. Six rays
        // fit below the edges on the first page, so 2/G opens the second.
        const hl::Screen &first = At(k + 4), &second = At(k + 5);
        EXPECT_TRUE(Shows(first, 9, 30, "Kante  1/2 :   350 mm"));
        EXPECT_TRUE(Shows(first, 10, 30, "Kante  2/3 :   250 mm"));
        EXPECT_TRUE(Shows(first, 11, 30, "Kante  3/4 :   350 mm"));
        EXPECT_TRUE(Shows(first, 12, 30, "Kante  1/A  :"));
        EXPECT_TRUE(Shows(first, 13, 30, "Kante  4/M  :"));
        EXPECT_EQ(RowsWith(first, 30, "Strahl"), (std::vector<int>{15, 16, 17, 18, 19, 20}));
        EXPECT_TRUE(Shows(first, 15, 30, "Strahl  2/A :"));
        EXPECT_EQ(RowsWith(second, 30, "Strahl  2/"), (std::vector<int>{8}));
        EXPECT_TRUE(Shows(second, 8, 30, "Strahl  2/G :"));
        EXPECT_EQ(RowsWith(second, 30, "Strahl  3/"), (std::vector<int>{11, 12, 13, 14, 15, 16, 17}));
        EXPECT_TRUE(Shows(second, 11, 30, "Strahl  3/G :"));
        EXPECT_TRUE(Shows(second, 17, 30, "Strahl  3/M :"));
    }
    {
        const Program p = ComputedOnMachine({.T = 16});
        const size_t k = Then("W" "x" "W" "W" "x" "W" "x" "H", [&] { kerbo_5::ShowResults(p); });
        // T = 16 has 9 points with E in the middle. The five rays 2/A to 2/E all fit on the first
        // page, and the second holds 3/E to 3/I.
        EXPECT_EQ(RowsWith(At(k + 4), 30, "Strahl"), (std::vector<int>{15, 16, 17, 18, 19}));
        EXPECT_EQ(RowsWith(At(k + 5), 30, "Strahl  3/"), (std::vector<int>{9, 10, 11, 12, 13}));
        EXPECT_TRUE(Shows(At(k + 5), 9, 30, "Strahl  3/E :"));
    }
}

// T = 44 gives 23 socket points, the twelfth in the middle. Each corner therefore has 12 bend
// lines, which fill rows 9 to 20 of a page.
TEST(ShowResults, BendAnglesOfFortyFourDivisions) {
    const Program p = ComputedOnMachine({.T = 44});
    // input page, coordinates on 3 pages, curve, edges and rays on 3 pages, bend angles
    const size_t k = Then("W" "xx" "W" "W" "W" "xx" "W" "x" "H", [&] { kerbo_5::ShowResults(p); });
    const hl::Screen &first = At(k + 9), &second = At(k + 10);
    EXPECT_TRUE(Shows(first, 5, 23, "* Kantungswinkel an den einzelnen *"));
    EXPECT_EQ(RowsWith(first, 24, "Winkel um Linie  2/"),
              (std::vector<int>{9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(RowsWith(second, 24, "Winkel um Linie  3/").front(), 9);
    EXPECT_EQ(RowsWith(second, 24, "Winkel um Linie  3/").size(), 12u);
}

// Z goes back a section, and from half 2's coordinates to half 1's bend angles.
TEST(ShowResults, BackwardsAcrossTheHalves) {
    const Program p = ComputedOnMachine();
    // input page, coordinates, curve, edges and rays, bends (each but the curve on two pages), half
    // 2's coordinates, then Z twice
    const size_t k = Then("W" "x" "W" "W" "x" "W" "x" "W" "x" "Z" "x" "Z" "x" "H", [&] { kerbo_5::ShowResults(p); });
    // Section headings are repeated on every page: this is already the second page of the
    // coordinates, where Z is accepted.
    EXPECT_TRUE(Shows(At(k + 9), 5, 20, "*  Abwicklungskoord. der Unteren Hälfte *"));
    EXPECT_TRUE(Shows(At(k + 10), 5, 23, "* Kantungswinkel an den einzelnen *"));
    EXPECT_TRUE(Shows(At(k + 10), 6, 16, "* Biegelinien des Übergangs auf der Oberen Hälfte *"));
    // Z leads to the first page of the section before, so an "x" was needed to reach the last page
    // of the bend angles before the second Z.
    EXPECT_TRUE(Shows(At(k + 12), 5, 23, "* Länge der Kanten und Strahlen der *"));
}

TEST(PrintResults, TwoHalvesWithTheirPages) {
    const Program p = ComputedOnMachine();
    hl::clearPrinter();
    Then("x", [&] { kerbo_5::PrintResults(p); });
    // ESC @ resets the printer, so settings left by an earlier job don't reach the listing.
    EXPECT_EQ(hl::printer().substr(0, 2), "\x1b@");
    const auto lines = LinesAfterReset();
    EXPECT_EQ(lines[2], pc::cp("         ***  ANSCHNITT ALS ÜBERGANG RUND/RECHTECKIG AUSGEBILDET ***"));
    EXPECT_EQ(lines[5], pc::cp("           Stutzenlänge              LS =   600 mm"));
    EXPECT_EQ(lines[7], pc::cp("           Maß (außen)               A  =   552 mm"));
    // One page of input data and two for each half make five.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), FF), 5);
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         pc::cp("          **********      UNTERE ABWICKLUNGSHÄLFTE      **********")),
              1);
    EXPECT_EQ(lines.back(), FF);
    // half 2: edges 4/5, 5/6, 6/7, seams 4/A and 7/M
    auto find = [&](const std::string& t) { return std::count(lines.begin(), lines.end(), pc::cp(t)); };
    EXPECT_EQ(find("            Kante  4/5  :   200 mm"), 1);
    EXPECT_EQ(find("            Kante  5/6  :   250 mm"), 1);
    EXPECT_EQ(find("            Kante  6/7  :   200 mm"), 1);
    // the upper half's curve points and its first outline point, as listed on its second page
    EXPECT_EQ(find("              U( 1)=    0 mm      V( 1)=    0 mm"), 1);
    EXPECT_EQ(find("              U( 4)=  125 mm      V( 4)=   57 mm"), 1);
    EXPECT_EQ(find("              X( 1)=  164 mm      Y( 1)=    0 mm"), 1);
    EXPECT_EQ(find("              X( 4)=   17 mm      Y( 4)=    0 mm"), 1);  // the lower half's first
    int rays = 0, bends = 0;
    for (const auto& l : lines) {
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a test for the prefix.
        rays += l.rfind("            Strahl  2/", 0) == 0;
        bends += l.rfind("            Winkel um Linie", 0) == 0;
    }
    // A printed line pairs a ray of corner 2 with one of corner 3, so seven lines hold the upper
    // half's 14 rays. The lower half's rays start from other corners and aren't counted.
    EXPECT_EQ(rays, 7);
    // Bend lines have a line each: 7 for each of two corners, in both halves.
    EXPECT_EQ(bends, 28);
    const auto ray = std::find_if(lines.begin(), lines.end(),
                                  [](const pc::Bytes& l) { return l.rfind("            Strahl  2/A", 0) == 0; });
    // The iterator is read below, so a missing line has to end the test here.
    ASSERT_NE(ray, lines.end());
    EXPECT_EQ(ray->substr(0, 26), "            Strahl  2/A : ");
    // The length of 3/G is taken from the line itself, so this fixes the layout and the pairing of
    // 2/A with 3/G, not the value.
    EXPECT_EQ(ray->substr(31), " mm         Strahl  3/G : " + ray->substr(57, 5) + " mm ");
}

TEST(PrintResults, EqualHalvesPrintTheUpperOnly) {
    struct {
        float alpha;
        int halves;
    } cases[] = {{0, 1}, {4, 2}};
    // With HU equal to HO the angle decides. Alpha 0 prints the note and 1 + 2 = 3 pages, Alpha 4
    // no note and 1 + 4 = 5.
    for (const auto& c : cases) {
        const Program p = ComputedOnMachine({.Alpha = c.alpha, .HU = 276, .HO = 276});
        // Emptied for each case, so that the counts below belong to this listing alone.
        hl::clearPrinter();
        Then("x", [&] { kerbo_5::PrintResults(p); });
        const auto lines = LinesAfterReset();
        const pc::Bytes note = "           *** Abwicklung  obere Haelfte = untere Haelfte ***";
        EXPECT_EQ(std::count(lines.begin(), lines.end(), note), c.halves == 1) << c.alpha;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), FF), 1 + 2 * c.halves) << c.alpha;
    }
}

TEST(PrintResults, PrinterOffIsARunTimeError) {
    const Program p = ComputedOnMachine();
    hl::setPrinterReady(false);
    bool failed = false;
    // The error is caught within the run, where its number can be checked. If nothing is thrown,
    // or an error with another number, failed stays false.
    Then("x", [&] {
        try {
            kerbo_5::PrintResults(p);
        } catch (const pc::RunError& e) {
            failed = e.number == pc::ErrDeviceFault;
        }
    });
    EXPECT_TRUE(failed);
}

}  // namespace
