/*
 * Checks the display set-up, the return to text mode and the start banner on a simulated machine
 * driven through the hl calls. Each test makes a fresh start, runs the routine and compares the
 * filled profile, the shared block or the screen. InitDisplay has to run before SetTextMode, which
 * takes its colours from the shared block.
 */
#include <cmath>

#include "testing.h"

// Monochrome needs both bits of 0x0030; 0x0020 or 0x0010 alone counts as colour.
TEST(InitDisplay, DisplayKindFromBothVideoBits) {
    struct Case {
        uint16_t word;
        bool mono;
    } cases[] = {{0x0030, true}, {0xFFFF, true}, {0x0020, false}, {0x0010, false}, {0x0000, false}};
    for (auto c : cases) {
        freshStart();
        hl::setEquipmentWord(c.word);
        DisplayProfile p;
        InitDisplay(p);
        SCOPED_TRACE(c.word);
        EXPECT_EQ(DisplayColors.ForeColor, 7);
        EXPECT_EQ(DisplayColors.ColorFlag, c.mono ? 0 : 1);
        EXPECT_EQ(p.GraphicsMode, c.mono ? 3 : 2);
        EXPECT_EQ(p.PixelAspect, 2.0f);
        EXPECT_EQ(p.FormFeed, 12);
    }
}

TEST(InitDisplay, MonochromeValues) {
    freshStart(true);
    DisplayProfile p;
    InitDisplay(p);
    EXPECT_EQ(p.ScreenHeight, 348.0f);
    // Sizes and box values equal the colour ones times the scales, as 640 * 1.122 = 718.08 and 40
    // * 1.74 = 69.6; the tolerance absorbs float rounding.
    EXPECT_NEAR(p.ScreenWidth, 718.08, 1e-3);
    EXPECT_EQ(p.ScaleX, 1.122f);
    EXPECT_EQ(p.ScaleY, 1.74f);
    EXPECT_EQ(p.CharHeight, 13.5f);
    EXPECT_EQ(p.CharWidth, 9.0f);
    EXPECT_NEAR(p.BoxLeft, 106.59, 1e-3);
    EXPECT_NEAR(p.BoxTop, 69.6, 1e-3);
    EXPECT_NEAR(p.BoxWidth, 504.9, 1e-3);
    EXPECT_NEAR(p.BoxHeight, 174.0, 1e-3);
}

TEST(InitDisplay, ColourValues) {
    freshStart(false);
    DisplayProfile p;
    InitDisplay(p);
    const float expected[] = {640, 200, 1, 1, 2, 8, 8, 95, 40, 450, 100, 2};
    const float got[] = {p.ScreenWidth, p.ScreenHeight, p.ScaleX, p.ScaleY,   p.GraphicsMode, p.CharHeight,
                         p.CharWidth,   p.BoxLeft,      p.BoxTop, p.BoxWidth, p.BoxHeight,    p.PixelAspect};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(got[i], expected[i]) << i;
}

TEST(SharedBlock, ClearingZeroesEverything) {
    freshStart(true);
    DisplayProfile p;
    InitDisplay(p);
    // Gives the clearing something to remove: entry 347 becomes 0x2000 * 3 + 90 * 86 = 32316.
    InitMonoRowTable();
    ClearSharedBlock();
    EXPECT_EQ(DisplayColors.ForeColor, 0);
    EXPECT_EQ(DisplayColors.ColorFlag, 0);
    EXPECT_EQ(DisplayColors.RowOffset[347], 0.0f);
    EXPECT_EQ(DisplayColors.PageSegment[1], 0.0f);
}

TEST(SetTextMode, LeavesGraphicsWithTheDisplayColours) {
    for (bool mono : {true, false}) {
        freshStart(mono);
        DisplayProfile p;
        InitDisplay(p);
        hl::run([&] {
            pc::screenMode(mono ? 3 : 2);
            SetTextMode();
            pc::printAt(1, 1, "x");
        });
        auto s = hl::screen();
        EXPECT_EQ(s.mode, 0) << mono;
        // The background sits in the high half of the attribute: 7 on 0 is 0x07, 7 on 1 is 0x17.
        EXPECT_EQ(s.attrs[0], mono ? 0x07 : 0x17) << mono;
    }
}

TEST(StartBanner, RulesFrameTheTwoLinesAndNoKeyIsTaken) {
    freshStart();
    auto r = hl::run([] { ShowStartBanner(); });
    EXPECT_TRUE(r.returned);
    auto s = hl::screen();
    for (int row : {10, 13}) {
        EXPECT_EQ(s.text(row, 14, 52), Bytes(52, '-')) << row;
        EXPECT_EQ(s.at(row, 13), ' ') << row;
        EXPECT_EQ(s.at(row, 66), ' ') << row;
    }
    for (int row : {11, 12}) {
        EXPECT_EQ(s.at(row, 14), ' ') << row;
        EXPECT_NE(s.at(row, 15), ' ') << row;
        EXPECT_EQ(s.text(row, 65, 16), Bytes(16, ' ')) << row;  // at most 50 characters
    }
    // The banner goes on after a single pause, so keys typed ahead are left for the program.
    EXPECT_EQ(hl::pauses(), 1);
    EXPECT_TRUE(hl::waits().empty());
}
