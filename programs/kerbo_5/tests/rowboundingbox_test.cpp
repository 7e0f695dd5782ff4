/*
 * Checks that the bounding box of a point table is taken over rows 1 to N and nothing else. Each
 * case lists its rows from row 0 on and gives N separately, so the table can hold rows that must
 * not count.
 */
#include "kerbo_5/rowboundingbox.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Box {
    float MinX, MaxX, MinY, MaxY;
};

struct Case {
    const char* name;
    std::vector<std::pair<float, float>> rows;  // rows 0..: row 0 first
    int16_t N;
    Box expected;
};

class RowBoundingBoxTest : public testing::TestWithParam<Case> {};

TEST_P(RowBoundingBoxTest, Extremes) {
    const Case& c = GetParam();
    // The argument is the highest row index, not the number of rows: two listed rows need 1 and
    // fill rows 0 and 1.
    kerbo_5::PointRows p(static_cast<int>(c.rows.size()) - 1);
    for (size_t k = 0; k < c.rows.size(); ++k) {
        p.x(static_cast<int>(k)) = c.rows[k].first;
        p.y(static_cast<int>(k)) = c.rows[k].second;
    }
    // Starts at zero, so the 30000 and -30000 expected for N = 0 can only have been written by the
    // function.
    Box b{};
    kerbo_5::RowBoundingBox(p, c.N, b.MinX, b.MaxX, b.MinY, b.MaxY);
    EXPECT_EQ(b.MinX, c.expected.MinX);
    EXPECT_EQ(b.MaxX, c.expected.MaxX);
    EXPECT_EQ(b.MinY, c.expected.MinY);
    EXPECT_EQ(b.MaxY, c.expected.MaxY);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowBoundingBoxTest,
    testing::Values(Case{"NoRowsLeavesTheStartValues", {{5, 5}}, 0, {30000, -30000, 30000, -30000}},
                    Case{"OneRowIsBothEnds", {{99, 99}, {3, -4}}, 1, {3, 3, -4, -4}},
        // Row 0 holds the farthest point but is not a point of the table.
                    Case{"RowZeroIsNotVisited", {{-900, 900}, {1, 2}, {4, 8}}, 2, {1, 4, 2, 8}},
                    Case{"NegativeCoordinates", {{0, 0}, {-17.5f, 3}, {10, -20}, {2, 6}}, 3, {-17.5f, 10, -20, 6}},
        // Rows past N are left out even when they exist.
                    Case{"RowsPastNAreLeftOut", {{0, 0}, {1, 1}, {2, 2}, {500, -500}}, 2, {1, 2, 1, 2}}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
