/*
 * Draws a computed development on the graphics screen and probes single dots and text cells.
 * Expected positions follow from the display profile's box and from Xs and Ys, which the drawing
 * reads. Each test resets the machine before it draws.
 */
#include <gtest/gtest.h>

#include "headless.h"
#include "kerbo_1/kerbo_1.h"
#include "kerbo_1/tests/fixture.h"

namespace hl = pc::headless;
using kerbo_1_test::Presets;

namespace {

kerbo_1::Program Drawn(float T) {
    kerbo_1::Program p = Presets();
    p.T = T;
    kerbo_1::ComputeDevelopment(p);
    // Graphics mode comes first: DrawDevelopment draws into whatever mode is set and never sets
    // one itself.
    pc::screenMode(2);
    pc::cls();
    kerbo_1::DrawDevelopment(p);
    return p;
}

}  // namespace

TEST(Picture, AxesTitleAndSheetSizeOnTheColourDisplay) {
    hl::reset();
    Drawn(24);
    auto s = hl::screen();
    EXPECT_EQ(s.text(3, 24, 30), "Abwicklung des Anschlussrohres");
    // The x axis ends 25 past the box: 95 + 450 + 25 = 570.
    EXPECT_TRUE(s.dot(570, 40));
    EXPECT_FALSE(s.dot(571, 40));
    EXPECT_TRUE(s.dot(95, 155));  // the y axis runs 15 past the drawing area
    EXPECT_FALSE(s.dot(95, 156));
    // Pixel 580, 44 over cells of 8 by 8 gives column 72, row 5.
    EXPECT_EQ(s.at(5, 72), 'X');
    EXPECT_EQ(s.at(19, 11), 'Y');
    EXPECT_EQ(s.text(23, 12, 58), "Fuer den Zuschnitt notwendige Blechtafelgroesse : 939* 400");
}

TEST(Picture, GeneratorsRunFromTheAxisToTheCut) {
    hl::reset();
    kerbo_1::Program p = Drawn(24);
    auto s = hl::screen();
    EXPECT_TRUE(s.dot(95, 41));    // generator 0 at the seam
    EXPECT_TRUE(s.dot(95, 59));    // down to its end, Y2(0) * SY + 40 = 59.0
    EXPECT_TRUE(s.dot(545, 59));   // generator 24
    EXPECT_TRUE(s.dot(pc::cint(p.Xs[6]), 135));  // a longest generator
    EXPECT_FALSE(s.dot(pc::cint(p.Xs[6]), 140));
}

TEST(Picture, NumberStepFollowsTheDivisionCount) {
    // 12 and 16, 24 and 28 lie on either side of the two thresholds.
    struct Case {
        float T;
        int step;
    } cases[] = {{8, 1}, {12, 1}, {16, 2}, {24, 2}, {28, 4}, {96, 4}};
    for (auto c : cases) {
        hl::reset();
        kerbo_1::Program p = Drawn(c.T);
        auto s = hl::screen();
        const int n = static_cast<int>(c.T);
        for (int i = 0; i <= n; ++i) {
            const int row = static_cast<int>((p.Ys[i] + 18) / 8);
            const int col = static_cast<int>((p.Xs[i] + 2) / 8);
            // The number text opens with a blank, so its first digit is label[1], one column
            // further right.
            const pc::Bytes label = pc::numItem(static_cast<float>(i));
            const bool labelled = s.text(row, col, static_cast<int>(label.size())) == label;
            // at T 96 the next label overwrites all but the first digit
            if (i % c.step == 0) EXPECT_EQ(s.at(row, col + 1), label[1]) << "T " << c.T << " point " << i;
            else EXPECT_FALSE(labelled) << "T " << c.T << " point " << i;
        }
    }
}
