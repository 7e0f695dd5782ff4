/*
 * Checks the drawn branch and shoe developments by reading characters and single dots back from
 * the emulated screen. Computed builds a program from an input and a display choice, Drawn or
 * DrawnOrError renders one picture, and the expected positions are then worked out again from the
 * program's screen coordinate tables and the cell size in its Display. Inputs whose shoe outgrows
 * the drawing area go through DrawnOrError, so that an aborted drawing shows up as an error
 * number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kerbo_4/tests/fixture.h"

using namespace kerbo_4;
using namespace kerbo_4::test;
using pc::Bytes;

namespace {

// Draws one picture on the cleared graphics screen of the program's display.
hl::Screen Drawn(const Program& p, void (*draw)(const Program&)) {
    pc::screenMode(pc::cint(p.Display.GraphicsMode));
    pc::cls();
    draw(p);
    return hl::screen();
}

// The same on the headless machine, with the number of a run-time error that ended the drawing
// (0 for none).
hl::Screen DrawnOrError(const Program& p, void (*draw)(const Program&), int& error) {
    error = 0;
    hl::Screen s;
    hl::run([&] {
        try {
            // The assignment happens only when the drawing finishes, so after a run-time error the
            // caller gets the default-constructed screen and not a half-drawn picture.
            s = Drawn(p, draw);
        } catch (const pc::RunError& e) {
            error = e.number;
        }
    });
    return s;
}

// Serves for columns too, with x and the cell width. Using floor and not a plain cast keeps
// coordinates above or left of the screen negative: -3 / 8 gives -1, where truncation would give
// 0.
int Row(float y, float h) { return static_cast<int>(std::floor(y / h)); }

// The point numbers standing below the points, in order.
std::vector<int> Labels(const hl::Screen& s, const Table& x, const Table& y, int last, const Program& p) {
    std::vector<int> found;
    for (int i = 0; i <= last; ++i) {
        // The offsets 16 and 2 lead to the number's first character: with cells of 8 by 8 dots, a
        // point at x 100, y 50 is looked up at row 66 / 8 = 8, column 102 / 8 = 12.
        int row = Row(y[i] + 16, p.Display.CharHeight), col = Row(x[i] + 2, p.Display.CharWidth);
        // Cells count from 1, so row or column 0 is already outside. Such points are skipped and
        // are simply missing from the result.
        if (row < 1 || row > pc::Rows || col < 1 || col > pc::Cols) continue;
        Bytes item = pc::numItem(static_cast<float>(i));
        if (s.text(row, col, static_cast<int>(item.size())) == item) found.push_back(i);
    }
    return found;
}

// A last point that is off the step is left out: Every(4, 30) ends at 28.
std::vector<int> Every(int step, int last) {
    std::vector<int> v;
    for (int i = 0; i <= last; i += step) v.push_back(i);
    return v;
}

}  // namespace

TEST(Pictures, AxesTitlesAndSheetSize) {
    struct Case {
        bool mono;
        int xRow, xCol, yRow, yCol;
        int axisEnd, axisBottom;
    } cases[] = {{false, 5, 72, 20, 11, 570, 155}, {true, 5, 71, 19, 11, 636, 259}};
    for (const Case& c : cases) {
        auto p = Computed({}, c.mono);
        const DisplayProfile& d = p->Display;
        auto branch = Drawn(*p, DrawBranchDevelopment);
        EXPECT_EQ(branch.text(3, 24, 30), "Abwicklung des Anschlussrohres");
        EXPECT_EQ(branch.text(23, 12, 58), "Fuer den Zuschnitt notwendige Blechtafelgroesse : 939* 456");
        auto shoe = Drawn(*p, DrawShoeDevelopment);
        EXPECT_EQ(shoe.text(3, 28, 22), "Abwicklung des Schuhes");
        EXPECT_EQ(shoe.text(23, 12, 58), "Fuer den Zuschnitt notwendige Blechtafelgroesse : 667* 312");
        for (const auto& s : {branch, shoe}) {
            EXPECT_EQ(s.text(c.xRow, c.xCol, 1), "X") << c.mono;
            EXPECT_EQ(s.text(c.yRow, c.yCol, 1), "Y") << c.mono;
            const int left = static_cast<int>(std::lround(d.BoxLeft)), top = static_cast<int>(std::lround(d.BoxTop));
            // A lit dot at the end and a dark one just beyond it fix the axis length exactly, so
            // an axis one dot too short or too long fails.
            EXPECT_TRUE(s.dot(c.axisEnd, top)) << c.mono;
            EXPECT_FALSE(s.dot(c.axisEnd + 1, top)) << c.mono;
            EXPECT_TRUE(s.dot(left, c.axisBottom)) << c.mono;
            EXPECT_FALSE(s.dot(left, c.axisBottom + 1)) << c.mono;
        }
    }
}

TEST(Pictures, PointNumbersStepWithTheDivisions) {
    // T 12 and 16, like T 24 and 28, lie on either side of a change of step. For T 28 the branch
    // has points 0 to 30 and the shoe 0 to 16, so with step 4 the numbers run to 28 and to 16.
    struct Case {
        float T;
        int step;
    } cases[] = {{12, 1}, {16, 2}, {24, 2}, {28, 4}};
    for (const Case& c : cases) {
        auto p = Computed({.T = c.T});
        const int n = static_cast<int>(c.T);
        auto branch = Drawn(*p, DrawBranchDevelopment);
        EXPECT_EQ(Labels(branch, p->BranchScreenX, p->BranchScreenY, n + 2, *p), Every(c.step, n + 2)) << c.T;
        auto shoe = Drawn(*p, DrawShoeDevelopment);
        EXPECT_EQ(Labels(shoe, p->ShoeScreenX, p->ShoeScreenY2, n / 2 + 2, *p), Every(c.step, n / 2 + 2)) << c.T;
    }
}

TEST(Pictures, BranchOrdinatesAndEdge) {
    auto p = Computed();
    auto s = Drawn(*p, DrawBranchDevelopment);
    const int top = 40;
    for (int i : {0, 5, 6, 7, 20, 26}) {
        // In the default rounding mode nearbyint takes halves to the even neighbour, 100.5 to 100,
        // where lround gives 101; the two can therefore address different dots.
        int x = static_cast<int>(std::nearbyint(p->BranchScreenX[i]));
        int y = static_cast<int>(std::nearbyint(p->BranchScreenY[i]));
        EXPECT_TRUE(s.dot(x, y)) << i;
        EXPECT_TRUE(s.dot(x, (top + y) / 2)) << i;  // its ordinate from the x axis
    }
    // the vertical step where the shoe edge meets the main-pipe edge
    int x = static_cast<int>(std::nearbyint(p->BranchScreenX[6]));
    int y6 = static_cast<int>(std::nearbyint(p->BranchScreenY[6])),
        y7 = static_cast<int>(std::nearbyint(p->BranchScreenY[7]));
    // Either end may be the higher one, so the limits are ordered first. A gap of a single dot
    // fails and reports its y.
    for (int y = std::min(y6, y7); y <= std::max(y6, y7); ++y) EXPECT_TRUE(s.dot(x, y)) << y;
}

TEST(Pictures, ShoeCurvesAndTheirNames) {
    auto p = Computed();
    auto s = Drawn(*p, DrawShoeDevelopment);
    const int last = 14;
    // For a last point at x 500, y 150 this gives column 512 / 8 + 2 = 66 and row 156 / 8 = 19, so
    // the names are expected on rows 17 and 22.
    const int col = static_cast<int>(std::floor((p->ShoeScreenX[last] + 12) / 8)) + 2;
    const int row = static_cast<int>(std::floor((p->ShoeScreenY2[last] + 6) / 8));
    EXPECT_EQ(s.text(row - 2, col, 8), "Y1-Kurve");
    EXPECT_EQ(s.text(row + 3, col, 8), "Y2-Kurve");
    for (int i = 1; i < last; ++i) {
        int x = static_cast<int>(std::nearbyint(p->ShoeScreenX[i]));
        int y1 = static_cast<int>(std::nearbyint(p->ShoeScreenY1[i]));
        int y2 = static_cast<int>(std::nearbyint(p->ShoeScreenY2[i]));
        EXPECT_TRUE(s.dot(x, y1)) << i;
        EXPECT_TRUE(s.dot(x, y2)) << i;
        EXPECT_TRUE(s.dot(x, (y1 + y2) / 2)) << i;  // the shoe's width at the point
    }
    // at the flanks both curves meet
    EXPECT_EQ(p->ShoeScreenY1[0], p->ShoeScreenY2[0]);
    EXPECT_EQ(p->ShoeScreenY1[last], p->ShoeScreenY2[last]);
}

TEST(Pictures, ShoeReachingBelowTheScreenLeavesOutItsNumbersThere) {
    // The shoe is drawn at the branch's scale; a shoe taller than the branch reaches below the
    // drawing area, and its point numbers there would stand below the last row.
    struct Case {
        Input in;
        bool mono;
    } cases[] = {
        {{.D2 = 6, .AlphaDegrees = 65}, false}, {{.D2 = 6, .AlphaDegrees = 65}, true}, {{.D2 = 194, .S = 603}, false}};
    for (const auto& [in, mono] : cases) {
        auto p = Computed(in, mono);
        ASSERT_EQ(p->ComputeCode, "");
        const int last = static_cast<int>(p->T) / 2 + 2;
        std::vector<int> onScreen;
        bool below = false;
        for (int i : Every(2, last)) {  // T 24: every second point
            if (Row(p->ShoeScreenY2[i] + 16, p->Display.CharHeight) > pc::Rows) below = true;
            else onScreen.push_back(i);
        }
        // Guards the case itself: if all numbers fitted, the comparison below would pass without
        // testing the lower edge.
        ASSERT_TRUE(below) << in.D2 << " " << mono;
        int error;
        const hl::Screen s = DrawnOrError(*p, DrawShoeDevelopment, error);
        EXPECT_EQ(error, 0) << in.D2 << " " << mono;
        EXPECT_EQ(Labels(s, p->ShoeScreenX, p->ShoeScreenY2, last, *p), onScreen) << in.D2 << " " << mono;
        // Only the 49 characters up to the colon are compared, because the sheet size after them
        // depends on the input.
        EXPECT_EQ(s.text(23, 12, 49), "Fuer den Zuschnitt notwendige Blechtafelgroesse :") << in.D2 << " " << mono;
    }
}

TEST(Pictures, ShoeWiderThanTheBranchLeavesOutItsCurveNamesPastTheLastColumn) {
    // The shoe is drawn at the branch's scale; one wider than the branch reaches right past the
    // drawing area, and on the Hercules page the names beside its last point would begin past
    // the last column.
    struct Case {
        Input in;
        bool mono, named;
    } cases[] = {
        {{.LS = 600, .AlphaDegrees = -30}, true, false},
        {{.LS = 600, .AlphaDegrees = -30}, false, true},
        {{}, true, true},
    };
    for (const auto& [in, mono, named] : cases) {
        const std::string what = "alpha " + std::to_string(static_cast<int>(in.AlphaDegrees)) + (mono ? ", mono" : "");
        auto p = Computed(in, mono);
        ASSERT_EQ(p->ComputeCode, "") << what;
        int error;
        const hl::Screen s = DrawnOrError(*p, DrawShoeDevelopment, error);
        EXPECT_EQ(error, 0) << what;
        const DisplayProfile& d = p->Display;
        const int last = static_cast<int>(p->T) / 2 + 2;
        const int col = Row(p->ShoeScreenX[last] + 12, d.CharWidth) + 2,
                  row = Row(p->ShoeScreenY2[last] + 6, d.CharHeight);
        // Ties the flag set by hand in the case table to the geometry, so a changed display
        // profile cannot leave a case testing the wrong side of the column limit.
        EXPECT_EQ(col <= pc::Cols, named) << what;
        int names = 0;
        // Searches all rows and not just the two expected ones, so a name drawn at a wrong place
        // is counted as well. Restarting at at + 1 finds a second name on the same row.
        for (int r = 1; r <= pc::Rows; ++r)
            for (size_t at = s.row(r).find("-Kurve"); at != Bytes::npos; at = s.row(r).find("-Kurve", at + 1)) ++names;
        EXPECT_EQ(names, named ? 2 : 0) << what;
        if (named) {
            EXPECT_EQ(s.text(row - 2, col, 8), "Y1-Kurve") << what;
            EXPECT_EQ(s.text(row + 3, col, 8), "Y2-Kurve") << what;
        }
        std::vector<int> onScreen;  // each number whole on its row
        for (int i : Every(2, last)) {
            const int width = static_cast<int>(pc::numItem(static_cast<float>(i)).size());
            // A number counts only if its last character still fits. With 80 columns, an item 3
            // characters wide may start at column 78, since 78 + 3 - 1 = 80, but not at 79.
            if (Row(p->ShoeScreenX[i] + 2, d.CharWidth) + width - 1 <= pc::Cols &&
                Row(p->ShoeScreenY2[i] + 16, d.CharHeight) <= pc::Rows)
                onScreen.push_back(i);
        }
        EXPECT_EQ(Labels(s, p->ShoeScreenX, p->ShoeScreenY2, last, *p), onScreen) << what;
        EXPECT_EQ(s.text(23, 12, 49), "Fuer den Zuschnitt notwendige Blechtafelgroesse :") << what;
    }
}
