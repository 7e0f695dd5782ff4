/*
 * Draws each frame on a reset headless screen and compares single cells, including those that must
 * stay free.
 */
#include <gtest/gtest.h>

#include "headless.h"
#include "kerbo_1/ground/frames.h"

namespace hl = pc::headless;

TEST(Frames, HalfBlockFrameCornersAndFreeCells) {
    // The frame spans columns 2 to 78 of rows 1 to 24, so the columns beside it and row 25 have to
    // stay blank.
    hl::reset();
    ground::DrawHalfBlockFrame();
    auto s = hl::screen();
    EXPECT_EQ(s.at(1, 2), 222);
    EXPECT_EQ(s.at(24, 2), 222);
    EXPECT_EQ(s.at(1, 78), 221);
    EXPECT_EQ(s.at(24, 78), 221);
    EXPECT_EQ(s.at(1, 3), 223);
    EXPECT_EQ(s.at(24, 77), 220);
    EXPECT_EQ(s.at(12, 2), 222);
    for (int r = 1; r <= 25; ++r) {
        EXPECT_EQ(s.at(r, 1), ' ');
        EXPECT_EQ(s.at(r, 79), ' ');
        EXPECT_EQ(s.at(r, 80), ' ');
    }
    EXPECT_EQ(s.row(25), pc::Bytes(80, ' '));
}

TEST(Frames, TitleBoxCentresHalvesToEven) {
    struct Case {
        // The column is (80 - length) / 2, with a half going to the even number: 45 gives 17.5 and
        // so 18, 47 gives 16.5 and so 16.
        int length, column;
    } cases[] = {{45, 18}, {47, 16}, {78, 1}, {1, 40}};
    for (auto c : cases) {
        hl::reset();
        ground::ShowTitleBox(pc::Bytes(c.length, 'T'));
        auto s = hl::screen();
        EXPECT_EQ(s.at(2, c.column), 'T') << c.length;
        EXPECT_NE(s.at(2, c.column - 1 < 2 ? 2 : c.column - 1), c.column > 2 ? 'T' : 0) << c.length;
        EXPECT_EQ(s.at(1, 1), 218);
        EXPECT_EQ(s.at(1, 80), 191);
        EXPECT_EQ(s.at(3, 1), 195);
        EXPECT_EQ(s.at(3, 80), 180);
        EXPECT_EQ(s.at(24, 1), 192);
        EXPECT_EQ(s.at(24, 80), 217);
        EXPECT_EQ(s.at(23, 80), 179);
        EXPECT_EQ(s.row(25), pc::Bytes(80, ' '));  // no scroll
    }
}
