#include <gtest/gtest.h>

#include <set>

#include "headless.h"

namespace hl = pc::headless;
using pc::Bytes;

namespace {

struct Cell {
    int mode, row, col;
    int x0, y0, w, h;  // the pixels of the cell on the page
};

bool inside(const Cell& c, int x, int y) { return x >= c.x0 && x < c.x0 + c.w && y >= c.y0 && y < c.y0 + c.h; }

// The 8 x 8 pattern a code draws at row 1, column 1 of mode 2.
uint64_t pattern(unsigned char code) {
    pc::printAt(1, 1, Bytes(1, static_cast<char>(code)));
    uint64_t bits = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) bits = bits << 1 | (pc::pixel(x, y) ? 1 : 0);
    return bits;
}

}  // namespace

TEST(Font, DigitStaysInItsCellAndBlankClearsIt) {
    // clang-format off: a case a row
    const Cell cells[] = {
        {2, 1, 1, 0, 0, 8, 8},          {2, 13, 40, 312, 96, 8, 8}, {2, 25, 79, 624, 192, 8, 8},
        {3, 1, 1, 0, 0, 9, 14},         {3, 7, 2, 9, 84, 9, 14},
        {3, 25, 79, 702, 336, 9, 12},  // the last text row is cut off at pixel row 348
    };
    // clang-format on
    for (const auto& c : cells) {
        hl::reset(c.mode == 3);
        pc::screenMode(c.mode);
        const int w = pc::graphicsWidth(), h = pc::graphicsHeight();
        // a frame of set pixels right round the cell, which the glyph must leave alone
        for (int x = c.x0 - 1; x <= c.x0 + c.w; ++x) {
            if (x < 0 || x >= w) continue;
            if (c.y0 > 0) pc::pset(x, c.y0 - 1);
            if (c.y0 + c.h < h) pc::pset(x, c.y0 + c.h);
        }
        for (int y = c.y0; y < c.y0 + c.h; ++y) {
            if (c.x0 > 0) pc::pset(c.x0 - 1, y);
            if (c.x0 + c.w < w) pc::pset(c.x0 + c.w, y);
        }
        const auto before = hl::screen().pixels;
        pc::printAt(c.row, c.col, "8");
        auto after = hl::screen().pixels;
        int lit = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                size_t i = static_cast<size_t>(y) * w + x;
                if (inside(c, x, y)) lit += after[i];
                else ASSERT_EQ(after[i], before[i]) << "mode " << c.mode << " pixel " << x << "," << y;
            }
        EXPECT_GT(lit, 10) << "mode " << c.mode << " cell " << c.row << "," << c.col;
        pc::printAt(c.row, c.col, " ");
        after = hl::screen().pixels;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                size_t i = static_cast<size_t>(y) * w + x;
                ASSERT_EQ(after[i], inside(c, x, y) ? 0 : before[i]) << "mode " << c.mode << " pixel " << x << "," << y;
            }
    }
}

TEST(Font, EveryLetterHasAGlyphOfItsOwn) {
    hl::reset();
    pc::screenMode(2);
    Bytes letters;
    for (int c = 33; c <= 126; ++c) letters += static_cast<char>(c);
    letters += pc::cp("äöüÄÖÜß");
    std::set<uint64_t> seen;
    for (unsigned char c : letters) {
        uint64_t p = pattern(c);
        EXPECT_NE(p, 0u) << int(c);
        EXPECT_TRUE(seen.insert(p).second) << "code " << int(c) << " looks like another";
    }
    // codes without a glyph of their own: a box, the same for all; the blanks draw nothing
    uint64_t box = pattern(0xB0);
    EXPECT_NE(box, 0u);
    EXPECT_EQ(seen.count(box), 0u);
    EXPECT_EQ(pattern(0xC9), box);
    for (unsigned char blank : {0, 32, 255}) EXPECT_EQ(pattern(blank), 0u) << int(blank);
}
