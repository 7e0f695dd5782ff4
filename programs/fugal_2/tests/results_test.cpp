/*
 * Checks the computed results as text, first on the paged screens and then on the printout. Walk
 * types keys into ShowResults and reduces each recorded wait to a Seen, the kind of page and its
 * half, so that paging can be compared as a list. PrintedPages runs PrintResults and cuts the
 * printer's output into pages of lines. Both begin from a Program that is already computed, and
 * PrintedPages resets the simulated machine first, so references to earlier screens must not be
 * used after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fugal_2/results.h"
#include "transition_fixture.h"

using namespace transition_test;
using pc::Bytes;

namespace {

enum Page { InputPage, Coordinates, Lengths, Other };

// Half is 1 or 2 on the coordinate and length pages and 0 on the others.
struct Seen {
    Page page;
    int half;
    bool operator==(const Seen&) const = default;
};

// The pages are told apart by a heading at a fixed place. One that matches none stays Other and so
// fails the comparison instead of passing as a neighbour.
Seen What(const hl::Screen& s) {
    Seen w{Other, 0};
    if (s.text(2, 30, 20) == "*** EINGABEDATEN ***") w.page = InputPage;
    if (s.text(5, 22, 25) == "*  Abwicklungskoord. der ") w.page = Coordinates;
    if (s.text(5, 23, 10) == pc::cp("* Länge de")) w.page = Lengths;
    // The title starts in column 17 and its digit is the 35th character, hence column 51.
    if (w.page == Coordinates || w.page == Lengths) w.half = s.at(2, 51) - '0';
    return w;
}

// Only waits from the returned index on belong to this walk; earlier ones may stem from the
// computation.
std::vector<Seen> Walk(const fugal_2::Program& p, const Bytes& keys) {
    const size_t first = Then(keys, [&] { fugal_2::ShowResults(p); });
    std::vector<Seen> seen;
    for (size_t k = first; k < hl::waits().size(); ++k) seen.push_back(What(hl::waits()[k]));
    return seen;
}

// The sides are mean sizes, so the pages show them 2 mm larger: 725 as 727, 411 as 413 and 400 as
// 402. The last four values are PHI1, PSI1, PHI2 and PSI2 in degrees.
const Input TypedTurns{600, 100, 0, 725, 411, 400, 400, 10, -5, 12.5f, 40};

}  // namespace

TEST(ResultScreens, Paging) {
    const fugal_2::Program p = Computed();
    const struct Case {
        const char* keys;
        std::vector<Seen> pages;
    } cases[] = {
        {"WWWWW", {{InputPage, 0}, {Coordinates, 1}, {Lengths, 1}, {Coordinates, 2}, {Lengths, 2}}},
        {"WZ", {{InputPage, 0}, {Coordinates, 1}}},
        {"WZH", {{InputPage, 0}, {Coordinates, 1}, {InputPage, 0}}},
        {"WWWZH", {{InputPage, 0}, {Coordinates, 1}, {Lengths, 1}, {Coordinates, 2}, {Lengths, 1}}},
        {"WWZH", {{InputPage, 0}, {Coordinates, 1}, {Lengths, 1}, {Coordinates, 1}}},
        {"h", {{InputPage, 0}}},
        {"wwh", {{InputPage, 0}, {Coordinates, 1}, {Lengths, 1}}},
    };
    for (const Case& c : cases) {
        hl::reset();
        const auto seen = Walk(p, c.keys);
        EXPECT_EQ(seen.size(), std::string(c.keys).size()) << c.keys;
        // the walk ended at the menu with every key taken
        EXPECT_TRUE(std::equal(c.pages.begin(), c.pages.end(), seen.begin())) << c.keys;
    }
}

TEST(ResultScreens, InputPageShowsOutsideSizesAndTheTurnsAsTyped) {
    hl::reset();
    const fugal_2::Program p = Computed(TypedTurns);
    Walk(p, "H");
    // H leaves at once, so the last wait is the input page itself.
    const hl::Screen& s = hl::waits().back();
    const char* rows[] = {
        "   X-Koordinate              PX  =   600 mm",
        "   Y-Koordinate              PY  =   100 mm",
        "   Z-Koordinate              PZ  =     0 mm",
        "   Rechteckquerschnitt 1",
        "   Maß (außen)               A1  =   727 mm",
        "   Maß (außen)               B1  =   413 mm",
        "   Drehung um die Y-Achse    PHI1= 10.00 Grad",
        "   Drehung um die Z-Achse    PSI1= -5.00 Grad",
        "   Rechteckquerschnitt 2",
        "   Maß (außen)               A2  =   402 mm",
        "   Maß (außen)               B2  =   402 mm",
        "   Drehung um die Y-Achse    PHI2= 12.50 Grad",
        "   Drehung um die Z-Achse    PSI2= 40.00 Grad",
    };
    // The thirteen rows follow without a gap from row 4 to row 16.
    for (int k = 0; k < 13; ++k) EXPECT_TRUE(Shows(s, 4 + k, 16, rows[k]));
    EXPECT_TRUE(Shows(s, 19, 16, "   Blechstärke :   2  mm      Material :  Stahl      "));
    EXPECT_TRUE(Shows(s, 20, 16, "   Stückzahl   : 3            Auftrags-Nr.    : A-17       "));
    EXPECT_TRUE(Shows(s, 23, 19, "Weiterblättern  [ W ] , Hauptmenue [ H ] :"));
}

TEST(ResultScreens, HalfPagesNameTheirPointsAndLengths) {
    hl::reset();
    const fugal_2::Program p = Computed();
    Walk(p, "WWWWW");
    const auto& w = hl::waits();
    // Five keys give five waits: the input page, then coordinates and lengths for each half.
    const size_t first = w.size() - 5;
    const hl::Screen &c1 = w[first + 1], &l1 = w[first + 2], &c2 = w[first + 3], &l2 = w[first + 4];
    EXPECT_TRUE(Shows(c1, 2, 17, "**********   ABWICKLUNGS-SEGMENT  1   **********"));
    EXPECT_TRUE(Shows(c1, 5, 22, "*  Abwicklungskoord. der 1. Hälfte *"));
    EXPECT_TRUE(Shows(c1, 9, 4, " X1( 0)="));
    EXPECT_TRUE(Shows(c1, 9, 43, " X2(A )="));
    EXPECT_TRUE(Shows(c1, 12, 43, " X2(D )="));
    // Half 2 begins again with point 3, the last one of half 1, and likewise with D among the
    // letters.
    EXPECT_TRUE(Shows(c2, 9, 4, " X1( 3)="));
    EXPECT_TRUE(Shows(c2, 12, 4, " X1( 6)="));
    EXPECT_TRUE(Shows(c2, 12, 62, "Y2(G )="));
    EXPECT_TRUE(Shows(c2, 23, 16, "Weiter  [ W ], Zurük [ Z ], Hauptmenue [ H ] :"));
    // the sheet position of half 2's point D
    EXPECT_EQ(c2.text(9, 43, 34), pc::usingText(" X2(\\\\)=##### mm   Y2(\\\\)=##### mm",
                                                {Bytes("D"), p.HalfX2(2, 0), Bytes("D"), p.HalfY2(2, 0)}));

    EXPECT_TRUE(Shows(l1, 5, 23, "* Länge der Kanten und Strahlen der *"));
    EXPECT_TRUE(Shows(l1, 6, 22, "* Übergangsabwickl. auf der 1. Hälfte *"));
    EXPECT_TRUE(Shows(l1, 7, 22, std::string(39, '=')));
    // The edges use mean sizes. Edge 0/1 is half of A1, 725 / 2 = 362.5, shown as 363; edge 1/2 is
    // the full B1 of 411; A/B is half of 400.
    const char* edges1[] = {"Kante   0/1 :   363 mm", "Kante   1/2 :   411 mm", "Kante   2/3 :   363 mm",
                            "Kante   A/B :   200 mm", "Kante   B/C :   400 mm", "Kante   C/D :   200 mm"};
    const char* edges2[] = {
        "Kante   3/4 :", "Kante   4/5 :", "Kante   5/6 :", "Kante   D/E :", "Kante   E/F :", "Kante   F/G :"};
    for (int k = 0; k < 6; ++k) {
        EXPECT_TRUE(Shows(l1, 8 + k, 30, edges1[k]));
        EXPECT_TRUE(Shows(l2, 8 + k, 30, edges2[k]));
    }
    const char* rays1[] = {"Strahl  0/A :   608 mm", "Strahl  0/B :   671 mm", "Strahl  1/B :   603 mm",
                           "Strahl  1/C :   727 mm", "Strahl  2/C :   603 mm", "Strahl  2/D :   655 mm",
                           "Strahl  3/D :   608 mm"};
    // Ray 3/D closes the list of half 1 and opens that of half 2. It is the line where the halves
    // join, so its length has to be the same, 608 mm, in both lists.
    const char* rays2[] = {"Strahl  3/D :   608 mm", "Strahl  3/E :   608 mm", "Strahl  4/E :   655 mm",
                           "Strahl  4/F :   770 mm", "Strahl  5/F :   655 mm", "Strahl  5/G :   758 mm",
                           "Strahl  6/G :   608 mm"};
    for (int k = 0; k < 7; ++k) {
        EXPECT_TRUE(Shows(l1, 14 + k, 30, rays1[k]));
        EXPECT_TRUE(Shows(l2, 14 + k, 30, rays2[k]));
    }
}

namespace {

// The printout's lines after the reset, cut into its pages at the form feeds.
std::vector<std::vector<Bytes>> PrintedPages(const fugal_2::Program& p) {
    // The reset leaves only this printout in the printer; the "x" answers the prompt before
    // printing.
    hl::reset();
    Then("x", [&] { fugal_2::PrintResults(p); });
    std::vector<std::vector<Bytes>> pages(1);
    for (const Bytes& line : LinesAfterReset()) {
        // A form feed starts a new page at once, so a feed at the very end leaves an empty last
        // page.
        if (line == cut_test::FF) {
            pages.emplace_back();
        } else {
            pages.back().push_back(line);
        }
    }
    return pages;
}

}  // namespace

TEST(ResultPrintout, PagesAndTheEqualHalvesNote) {
    const struct Case {
        Input in;
        size_t halves;
    } cases[] = {
        {Input{}, 2},
        {{600, 0, 0, 725, 411, 400, 400}, 1},
        {{600, 0, 0, 725, 411, 400, 400, 30, 0, -30, 0}, 2},
        {{600, 0, 0, 725, 411, 400, 400, 0, 5, 0, 0}, 2},
        // every strip plane, but not every strip convex: the halves differ
        {{723, 0, -50, 280, 1880, 280, 32.5f, -34.6f, 0, 34, 0}, 2},
    };
    const Bytes note = "           *** Abwicklung 1. Haelfte = Abwicklung 2. Haelfte ***";
    for (const Case& c : cases) {
        const auto pages = PrintedPages(Computed(c.in));
        // One page of input data, one for each printed half and the empty rest: four for two
        // halves, three for equal ones.
        ASSERT_EQ(pages.size(), c.halves + 2) << Describe(c.in);  // the rest after the last feed is empty
        EXPECT_TRUE(pages.back().empty());
        EXPECT_EQ(hl::printer().substr(0, 2), "\x1b@");
        // The note takes one extra line at the end of the first page, 29 instead of 28, and
        // appears only when the second half is left out.
        EXPECT_EQ(pages[0].size(), c.halves == 1 ? 29u : 28u) << Describe(c.in);
        EXPECT_EQ(pages[0].back() == note, c.halves == 1) << Describe(c.in);
        EXPECT_EQ(pages[1][3], pc::cp("      **********        1. ABWICKLUNGSHÄLFTE      **********"));
        if (c.halves == 2) {
            EXPECT_EQ(pages[2][3], pc::cp("      **********        2. ABWICKLUNGSHÄLFTE      **********"));
        }
    }
}

TEST(ResultPrintout, FirstPageWithOutsideSizes) {
    const auto pages = PrintedPages(Computed(TypedTurns));
    const std::vector<const char*> expected = {
        "",
        "-----------------------------------------------------------------------------",
        "       ***  ÜBERGANGSSEGMENT `RECHTECKIG AUF RECHTECKIG'   (2teilig) ***",
        "-----------------------------------------------------------------------------",
        "",
        "           X-Koordinate              XP  =   600 mm",
        "           Y-Koordinate              YP  =   100 mm",
        "           Z-Koordinate              ZP  =     0 mm",
        "",
        "           Rechteckquerschnitt 1",
        "           Maß (außen)               A1  =   727 mm",
        "           Maß (außen)               B1  =   413 mm",
        "           Drehung um die Y-Achse    PHI1= 10.00 Grad",
        "           Drehung um die Z-Achse    PSI1= -5.00 Grad",
        "",
        "           Rechteckquerschnitt 2",
        "           Maß (außen)               A2  =   402 mm",
        "           Maß (außen)               B2  =   402 mm",
        "           Drehung um die Y-Achse    PHI2= 12.50 Grad",
        "           Drehung um die Z-Achse    PSI2= 40.00 Grad",
        "",
        "",
        "           Blechstärke               :    2  mm",
        "           Material                  :   Stahl      ",
        "           Auftrags-Nr.              :   A-17       ",
        "           Stückzahl                 :   3   ",
        "",
        "",
    };
    ASSERT_EQ(pages[0].size(), expected.size());
    // The printed bytes are converted to UTF-8 before the comparison, as the expected texts are
    // written in it.
    for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(pc::utf8(pages[0][k]), expected[k]) << k;
}

// Turns typed with three places come back from radians in single precision, divided by pi
// before the factor 180; on the boundary of the second place they round as these do, on the
// screen and on the printer alike.
TEST(ResultListings, TurnsTypedWithThreePlacesRoundInSinglePrecision) {
    const struct Case {
        float phi1, psi1, phi2, psi2;  // as typed
        const char* shown[4];          // PHI1, PSI1, PHI2, PSI2
    } cases[] = {
        {0.505f, 0.465f, 0.625f, 0.575f, {"  0.51", "  0.46", "  0.62", "  0.58"}},
        {0.695f, 0.625f, 0.465f, 0.505f, {"  0.69", "  0.62", "  0.46", "  0.51"}},
    };
    const char* names[] = {"PHI1", "PSI1", "PHI2", "PSI2"};
    const int screenRows[] = {10, 11, 15, 16}, printedLines[] = {12, 13, 18, 19};
    for (const Case& c : cases) {
        const fugal_2::Program p = Computed({600, 100, 0, 725, 411, 400, 400, c.phi1, c.psi1, c.phi2, c.psi2});
        hl::reset();
        Walk(p, "H");
        // Copied, because PrintedPages resets the machine and the recorded waits with it.
        const hl::Screen s = hl::waits().back();
        const auto pages = PrintedPages(p);
        for (int i = 0; i < 4; ++i) {
            // Odd positions are the PSI turns about the Z axis, even ones the PHI turns about the
            // Y axis.
            const std::string line = std::string(i % 2 ? "Drehung um die Z-Achse    " : "Drehung um die Y-Achse    ") +
                                     names[i] + "=" + c.shown[i] + " Grad";
            EXPECT_TRUE(Shows(s, screenRows[i], 16, "   " + line)) << line;
            EXPECT_EQ(pages[0][static_cast<size_t>(printedLines[i])], "           " + line) << line;
        }
    }
}

TEST(ResultPrintout, HalfPageWithMeanEdgesRaysAndCoordinates) {
    const fugal_2::Program p = Computed();
    const auto pages = PrintedPages(p);
    // Page 0 holds the input data, so the half numbers and the page indices agree.
    const std::vector<Bytes>& half2 = pages[2];
    ASSERT_EQ(half2.size(), 37u);
    EXPECT_EQ(half2[0], " Auftrags-Nr.    : A-17       ");
    EXPECT_EQ(pc::utf8(half2[6]), "                 * Länge der Kanten und Strahlen der *");
    // The printout writes HÄLFTE in capitals where the screen has Hälfte.
    EXPECT_EQ(pc::utf8(half2[7]), "                * Übergangsabwickl. auf der 2. HÄLFTE *");
    EXPECT_EQ(half2[8], "                =======================================");
    EXPECT_EQ(half2[11], "                       Kante   3/4 :   363 mm");
    EXPECT_EQ(half2[12], "                       Kante   4/5 :   411 mm");
    EXPECT_EQ(half2[15], "                       Kante   E/F :   400 mm");
    EXPECT_EQ(half2[18], "                       Strahl  3/D :   608 mm");
    EXPECT_EQ(half2[24], "                       Strahl  6/G :   608 mm");
    EXPECT_EQ(pc::utf8(half2[28]), "                  *  Abwicklungskoord. der 2. HÄLFTE *");
    EXPECT_EQ(half2[32], "");
    EXPECT_EQ(half2[33], pc::usingText(" X1(##)=##### mm   Y1(##)=##### mm      X2(\\\\)=##### mm   Y2(\\\\)=##### mm",
                                       {3.0, p.HalfX1(2, 0), 3.0, p.HalfY1(2, 0), Bytes("D"), p.HalfX2(2, 0),
                                        Bytes("D"), p.HalfY2(2, 0)}));
    EXPECT_EQ(half2[36].substr(0, 8), " X1( 6)=");
}

TEST(ResultPrintout, PrinterOffIsARunTimeError) {
    hl::reset();
    hl::setPrinterReady(false);
    const fugal_2::Program p = Computed();
    hl::reset();
    // Set again after the second reset, so that printing surely starts with the printer off.
    hl::setPrinterReady(false);
    hl::keys("x");
    // Stays 0 if nothing is thrown, which fails the comparison at the end.
    int number = 0;
    hl::run([&] {
        // Caught inside the callback, so the error number is read before hl::run could deal with
        // the error itself.
        try {
            fugal_2::PrintResults(p);
        } catch (const pc::RunError& e) {
            number = e.number;
        }
    });
    EXPECT_EQ(number, pc::ErrDeviceFault);
}
