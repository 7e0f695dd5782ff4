/*
 * Checks the pictures of the two developed halves, on the screen and on the printer.
 * ComputedOnMachine supplies a computed part and Then runs a viewer or print routine on keys; the
 * index it returns leads At to the first screen of that run. Printed output is compared with pages
 * drawn by DrawHalfForPrinter, so these tests cover the way from drawing to paper.
 */
#include "kerbo_5/pictures.h"

#include <gtest/gtest.h>

#include "bitimage.h"
#include "kerbo_5/tests/screens_fixture.h"

namespace {
using namespace transition_test;
using kerbo_5::Program;

// A half has T/2 + 1 socket points, and the letters are thinned as T grows. T = 8 gives 5 points,
// all lettered; T = 16 gives 9, every second one; T = 40 gives 21, A to U, every fourth one.
TEST(Pictures, SocketLettersByDivisions) {
    struct {
        float T;
        std::string letters;
    } cases[] = {{8, "ABCDE"}, {16, "ACEGI"}, {40, "AEIMQU"}};
    for (const auto& c : cases) {
        const Program p = ComputedOnMachine({.T = c.T});
        const hl::Screen& s = At(Then("H", [&] { kerbo_5::ShowDevelopments(p); }));
        std::string seen;
        // Rows 3 to 22 leave out the title in row 2 and the key line in row 23.
        for (int r = 3; r <= 22; ++r)
            for (int col = 2; col <= 80; ++col) {
                const unsigned char ch = s.at(r, col);
                // Only a letter standing free between blanks counts. X and Y are passed over,
                // which loses no socket letter here, as the largest T ends at U.
                if (ch >= 'A' && ch <= 'Z' && s.at(r, col - 1) == ' ' && (col == 80 || s.at(r, col + 1) == ' ') &&
                    ch != 'X' && ch != 'Y')
                    seen += static_cast<char>(ch);
            }
        // The scan meets the letters in screen order, so they are sorted first. A letter drawn
        // twice stays twice and fails the comparison.
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, c.letters) << c.T;
    }
}

TEST(Pictures, ViewerPagesBothHalves) {
    const Program p = ComputedOnMachine();
    const size_t k = Then("Z" "W", [&] { kerbo_5::ShowDevelopments(p); });
    EXPECT_EQ(At(k).mode, 2);
    EXPECT_TRUE(Shows(At(k), 2, 25, "Uebergangsabwicklung obere Haelfte"));
    EXPECT_TRUE(Shows(At(k + 1), 2, 25, "Uebergangsabwicklung untere Haelfte"));
    EXPECT_TRUE(Shows(At(k + 1), 23, 3, "Weiter  [ W ], Zuruek [ Z ], Hauptmenue [ H ] :"));
    EXPECT_EQ(hl::screen().mode, 0);
    const size_t h = Then("H", [&] { kerbo_5::ShowDevelopments(p); });
    EXPECT_EQ(hl::waits().size(), h + 1);  // H on the first picture leaves
}

// The printed picture: its title, the numbered curve, the sheet size and the note.
TEST(Pictures, PrintLayoutOfAHalf) {
    const Program p = ComputedOnMachine();
    const hl::Screen s = bitimage::DrawnPage(2, [&] { kerbo_5::DrawHalfForPrinter(p, 1); });
    EXPECT_TRUE(Shows(s, 1, 20, "Uebergangsabwicklung obere Haelfte"));
    EXPECT_TRUE(Shows(s, 24, 12, "Fuer den Zuschnitt notwendige Blechtafelgroesse : 599* 868"));
    // The row for the note on equal halves stays blank, as HU and HO differ in this part.
    EXPECT_TRUE(Shows(s, 23, 12, "                                          "));
    int numbers = 0;
    for (int i = 1; i <= 7; ++i)
        for (int r = 1; r <= 25; ++r)
            numbers += s.text(r, 1, 80).find(" " + std::to_string(i) + " ") != std::string::npos;
    EXPECT_GE(numbers, 7);
}

TEST(PrintPictures, PrintedPicturesAreTheDrawnHalves) {
    struct {
        bool mono;
        float alpha;
        int pictures;
    } cases[] = {{false, 4, 2}, {true, 4, 2}, {false, 0, 1}, {true, 0, 1}};
    // HU and HO are equal throughout, so the angle alone decides: at 0 one picture stands for both
    // halves, at 4 both are printed.
    for (const auto& c : cases) {
        const Program p = ComputedOnMachine({.Alpha = c.alpha, .HU = 276, .HO = 276}, c.mono);
        hl::clearPrinter();
        Then("x", [&] { kerbo_5::PrintPictures(p); });
        std::vector<hl::Screen> pages;
        for (int16_t h = 1; h <= c.pictures; ++h)
            pages.push_back(bitimage::DrawnPage(static_cast<int>(p.Display.GraphicsMode),
                                                [&] { kerbo_5::DrawHalfForPrinter(p, h); }));
        EXPECT_TRUE(bitimage::PrintsPages(hl::printer(), pages)) << c.mono << " " << c.alpha;
        if (c.pictures == 1) {
            EXPECT_TRUE(Shows(pages[0], 23, 12, "Abwicklung  obere Haelfte = untere Haelfte"));
        }
    }
}

// Halves of which only one reaches above the origin are printed whole, their labels on the page.
TEST(PrintPictures, HalvesReachingPastTheOrigin) {
    const Entered cases[] = {
        {.LS = 439, .A = 845, .B = 208, .D2 = 96, .T = 32, .D1 = 705, .Alpha = 0, .HU = 313, .HO = 313, .VS = -150},
        {.LS = 2041, .A = 774, .B = 34, .D2 = 96, .T = 44, .D1 = 779, .Alpha = 42, .HU = 319, .HO = 201, .VS = 350},
    };
    for (const Entered& e : cases) {
        const Program p = ComputedOnMachine(e);
        hl::clearPrinter();
        Then("x", [&] { kerbo_5::PrintPictures(p); });
        EXPECT_EQ(hl::screen().mode, 0) << e.LS;
        std::vector<hl::Screen> pages;
        for (int16_t h = 1; h <= (kerbo_5::EqualHalves(p) ? 1 : 2); ++h)
            pages.push_back(bitimage::DrawnPage(2, [&] { kerbo_5::DrawHalfForPrinter(p, h); }));
        EXPECT_TRUE(bitimage::PrintsPages(hl::printer(), pages)) << e.LS;
    }
}

// A wide foot on a wide pipe has more curve points than a printed picture of old could hold.
TEST(Pictures, ManyCurvePointsArePrinted) {
    const Program p = ComputedOnMachine(
        {.LS = 4000, .A = 3000, .B = 2500, .D2 = 2000, .T = 48, .D1 = 3000, .HU = 1500, .HO = 1500, .VS = 100});
    // With 31 points or fewer the drawing below would prove nothing about large curves, so the
    // test stops here.
    ASSERT_GT(p.H.CurveCount[1], 31);
    const hl::Screen s = bitimage::DrawnPage(2, [&] { kerbo_5::DrawHalfForPrinter(p, 1); });
    EXPECT_GT(s.dotCount(), 0);
}

}  // namespace
