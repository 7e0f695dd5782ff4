// The printed results: the input page, then each half's edges, rays and bend angles and its
// coordinates, one page each.
#include <gtest/gtest.h>

#include <algorithm>

#include "fugal_1/results.h"
#include "transition_fixture.h"

namespace {

using namespace transition_test;

// Prints the results of a computed piece and checks the lines sent to the printer, split by
// LinesAfterReset, where a form feed stands as a line of its own. Printed does this for a set of
// typed values; whole lines are then compared, or counted by their beginnings. The later tests
// call PrintResults themselves, since they switch the printer off or change a text between
// computing and printing.
const pc::Bytes FF = "\x0c";
const pc::Bytes Note = "           *** Abwicklung obere Haelfte = Abwicklung untere Haelfte ***";

std::vector<pc::Bytes> Printed(const Typed& t) {
    fugal_1::Program p = Computed(t);
    Then(" ", [&] { fugal_1::PrintResults(p); });
    return LinesAfterReset();
}

// Matches the beginning of a line, so values further right don't matter. The text is converted by
// pc::cp first, because the printed bytes are not in the encoding of the source.
int CountStarting(const std::vector<pc::Bytes>& lines, const std::string& utf8) {
    const pc::Bytes start = pc::cp(utf8);
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const pc::Bytes& l) { return l.rfind(start, 0) == 0; }));
}

TEST(PrintResults, PagesAndHalves) {
    // One input page and two pages for each half printed: 1 + 2 * 2 = 5, or 1 + 2 = 3 when the
    // halves are equal and the note stands in for the second. A form feed closes each page, the
    // last one too.
    struct Case {
        Typed typed;
        int pages;
        bool note;
    } cases[] = {{Centred, 3, true}, {Coarse, 5, false}, {Presets, 5, false}};
    for (const Case& c : cases) {
        const std::vector<pc::Bytes> lines = Printed(c.typed);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), FF), c.pages) << c.typed.name;
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), FF) << c.typed.name;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), Note), c.note ? 1 : 0) << c.typed.name;
        EXPECT_EQ(CountStarting(lines, "          **********      OBERE ABWICKLUNGSHÄLFTE"), 1) << c.typed.name;
        EXPECT_EQ(CountStarting(lines, "          **********      UNTERE ABWICKLUNGSHÄLFTE"), c.note ? 0 : 1)
            << c.typed.name;
    }
}

// The sizes printed are the outside ones, but the division length fits the mean diameter 303 - 2 =
// 301: 301 * 3.1416 / 48 = 19.70, where 303 would give 19.83.
TEST(PrintResults, InputPageHoldsTheOutsideSizesAndTheAnglesAsEntered) {
    const std::vector<pc::Bytes> lines = Printed(Tilted);
    const std::vector<std::string> expected = {
        "",
        std::string(77, '-'),
        "         ***  ÜBERGANGSSEGMENT `RUND AUF RECHTECKIG'   (2teilig) ***",
        std::string(77, '-'),
        "",
        "           X-Koordinate              XP  =   450 mm",
        "           Y-Koordinate              YP  =  -150 mm",
        "           Z-Koordinate              ZP  =    80 mm",
        "",
        "           Rechteckquerschnitt",
        "           Maß (außen)               A   =   502 mm",
        "           Maß (außen)               B   =   252 mm",
        "           Drehung um die Y-Achse    PHI1= 20.00 Grad",
        "           Drehung um die Z-Achse    PSI1= 15.00 Grad",
        "",
        "           Kreisquerschnitt",
        "           Durchmesser (außen)       D   =   303 mm",
        "           Teilung                   T   =    48 ",
        "           Drehung um die Y-Achse    PHI2=-30.00 Grad",
        "           Drehung um die Z-Achse    PSI2= 25.00 Grad",
        "           Teilungslänge             TL  =  19.7 mm",
        "",
        "",
        "           Blechstärke               :    2  mm",
        "           Material                  :   Stahl      ",
        "           Auftrags-Nr.              :   A-17       ",
        "           Stückzahl                 :   3   ",
        "",
        "",
        "\x0c",
    };
    // Stops the test before the loop could read past the end of a short printout; lines after the
    // first page are not looked at.
    ASSERT_GE(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], pc::cp(expected[i])) << i;
}

// T = 8: per half three ray lines, six bend-angle lines and nine coordinate lines; the edges
// are the mean sizes.
TEST(PrintResults, HalfPagesOfEightDivisions) {
    const std::vector<pc::Bytes> lines = Printed(Coarse);
    // With T = 8 each corner has 8 / 4 + 1 = 3 rays. The rays of two corners share a line, so the
    // first half's lines begin with corner 2 and the second half's with corner 5.
    EXPECT_EQ(CountStarting(lines, "            Strahl  2/"), 3);
    EXPECT_EQ(CountStarting(lines, "            Strahl  5/"), 3);
    EXPECT_EQ(CountStarting(lines, "            Winkel um Linie "), 12);
    EXPECT_EQ(CountStarting(lines, "              X("), 18);
    // Point 1 lies in the middle of a side A, so edge 1/2 is half of A and edge 2/3 the whole of
    // B: 150 and 200 mm for mean sizes of 300 and 200.
    for (const char* edge : {"            Kante  1/2  :   150 mm", "            Kante  2/3  :   200 mm",
                             "            Kante  3/4  :   150 mm", "            Kante  4/5  :   150 mm"})
        EXPECT_EQ(CountStarting(lines, edge), 1) << edge;
    EXPECT_EQ(CountStarting(lines, "            Strahl  2/A :   249 mm         Strahl  3/C :   159 mm "), 1);
    EXPECT_EQ(CountStarting(lines, "              X( 7)=  118 mm      Y( 7)=  426 mm"), 1);
    EXPECT_EQ(CountStarting(lines, "                 des Übergangs auf der UNTEREN HÄLFTE"), 1);
}

TEST(PrintResults, PrinterOffIsErrorTwentyFive) {
    fugal_1::Program p = Computed(Coarse);
    hl::setPrinterReady(false);
    int error = 0;
    Then(" ", [&] {
        // Caught inside the callback, so that the error doesn't pass through Then and its number
        // can be checked afterwards; 0 would mean that none was raised.
        try {
            fugal_1::PrintResults(p);
        } catch (const pc::RunError& e) {
            error = e.number;
        }
    });
    EXPECT_EQ(error, pc::ErrDeviceFault);
    EXPECT_EQ(hl::printer(), "");
}

}  // namespace

namespace {

// A thickness typed as 1.5 comes back from the field as " 1.5", one place wider than its field.
TEST(Listings, ThicknessTextStandsWhole) {
    fugal_1::Program p = Computed(Coarse);
    // Set after the computation, so the text changes but not the sizes worked out. Cut to the
    // field's three places it would read " 1.", which the expected lines on screen and paper rule
    // out.
    p.Thickness = " 1.5";
    const size_t first = Then("H", [&] { fugal_1::ShowResults(p); });
    EXPECT_TRUE(Shows(At(first), 19, 16, "   Blechstärke :   1.5 mm      Material :  Stahl"));
    Then(" ", [&] { fugal_1::PrintResults(p); });
    const std::vector<pc::Bytes> lines = LinesAfterReset();
    EXPECT_EQ(CountStarting(lines, "           Blechstärke               :    1.5 mm"), 1);
}

}  // namespace
