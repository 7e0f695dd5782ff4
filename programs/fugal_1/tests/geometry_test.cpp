// The developed halves against the transition in space.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "transition_fixture.h"

namespace {

using namespace transition_test;

// The tests below all run over this list, so a piece added here is checked for lengths,
// orientation, seams, bends and sheet size together.
const Typed Cases[] = {Presets, Centred, Tilted, WideCircle, Coarse, Steep};

// Unrolling must not stretch the sheet, so a triangle side has the same length in the plane as
// between the same two points in space. Three sides fix a triangle's shape but not which way round
// it lies; the next test covers that.
TEST(Development, EveryTriangleHasItsSidesFromSpace) {
    for (const Typed& t : Cases) {
        const fugal_1::Program p = Computed(t);
        for (int h = 1; h <= 2; ++h) {
            for (const auto& tri : HalfTriangles(t.T)) {
                for (int s = 0; s < 3; ++s) {
                    // The remainder closes the triangle: the sides are 0-1, 1-2 and 2-0.
                    const int a = tri[s], b = tri[(s + 1) % 3];
                    EXPECT_NEAR(PlaneDist(p, h, a, b), Len(Sub(SpacePoint(p, h, a), SpacePoint(p, h, b))), 0.05)
                        << t.name << ", half " << h << ", side " << a << "-" << b;
                }
            }
        }
    }
}

// No triangle is laid out mirrored: going round each, all of a half turn the same way.
TEST(Development, EveryTriangleKeepsItsOrientation) {
    for (const Typed& t : Cases) {
        const fugal_1::Program p = Computed(t);
        for (int h = 1; h <= 2; ++h) {
            int positive = 0, negative = 0;
            for (const auto& tri : HalfTriangles(t.T)) {
                const double ux = p.HalfX(h, tri[1]) - p.HalfX(h, tri[0]), uy = p.HalfY(h, tri[1]) - p.HalfY(h, tri[0]);
                const double vx = p.HalfX(h, tri[2]) - p.HalfX(h, tri[0]), vy = p.HalfY(h, tri[2]) - p.HalfY(h, tri[0]);
                // This cross product is twice the signed area, and only its sign matters. Either
                // direction is accepted as long as the whole half agrees. A zero area counts as
                // negative, so a collapsed triangle fails among positive ones.
                const double area = ux * vy - uy * vx;
                (area > 0 ? positive : negative)++;
            }
            EXPECT_TRUE(positive == 0 || negative == 0)
                << t.name << ", half " << h << ": " << positive << " one way, " << negative << " the other";
        }
    }
}

TEST(Development, SeamsOfBothHalvesAreEquallyLong) {
    for (const Typed& t : Cases) {
        const fugal_1::Program p = Computed(t);
        const int N = p.N;
        // the upper seam: half 1 from point 1 to 5, half 2 from 4 to N; the lower the other way
        EXPECT_NEAR(PlaneDist(p, 1, 1, 5), PlaneDist(p, 2, 4, N), 0.05) << t.name;
        // The crossed indices come from the halves meeting edge to edge: the last seam of half 1
        // is the first of half 2.
        EXPECT_NEAR(PlaneDist(p, 1, 4, N), PlaneDist(p, 2, 1, 5), 0.05) << t.name;
        EXPECT_NEAR(PlaneDist(p, 1, 1, 5), p.SeamLength[1], 0.05) << t.name;
        EXPECT_NEAR(PlaneDist(p, 1, 4, N), p.SeamLength[3], 0.05) << t.name;
    }
}

// The angle between the planes of the two triangles along each ray, 0 where they lie flat.
TEST(BendAngles, EqualTheDihedralAnglesInSpace) {
    for (const Typed& t : Cases) {
        const fugal_1::Program p = Computed(t);
        const int q = t.T / 4;
        for (int k = 1; k <= 4; ++k) {
            const Vec corner = Rect(p, fugal_1::CornerPoint[k]);
            // Corners are numbered 1 to 4 round the rectangle, so the one before 1 is 4 and the
            // one after 4 is 1.
            const Vec before = Rect(p, fugal_1::CornerPoint[k == 1 ? 4 : k - 1]);
            const Vec after = Rect(p, fugal_1::CornerPoint[k == 4 ? 1 : k + 1]);
            for (int r = 0; r <= q; ++r) {
                // Circle points count through all fans: with T = 24 fan 2 covers points 6 to 12,
                // and point 6 also ends fan 1.
                const int i = (k - 1) * q + r;
                const Vec ray = Sub(Circle(p, i), corner);
                // At a fan's first and last ray the neighbouring triangle is a side face, so its
                // third point is the next rectangle corner instead of a circle point. This also
                // keeps the circle index within 0 to T.
                const Vec a = Sub(r == 0 ? before : Circle(p, i - 1), corner);
                const Vec b = Sub(r == q ? after : Circle(p, i + 1), corner);
                // normals to either side, so that flat triangles have theirs opposite
                const Vec n1 = Cross(ray, a), n2 = Cross(ray, b);
                // Rounding can carry the cosine of flat triangles slightly past -1 or 1, where
                // acos would give NaN.
                const double c = std::clamp(Dot(n1, n2) / (Len(n1) * Len(n2)), -1.0, 1.0);
                const double deg = std::acos(c) * 180 / M_PI;
                // Flat triangles have opposite normals, so deg is 180 and the bend 0; normals 60
                // degrees apart mean a bend of 120.
                EXPECT_NEAR(p.BendAngle[k](r), 180 - deg, 0.05) << t.name << ", fan " << k << ", ray " << r;
            }
        }
    }
}

TEST(Development, NoPointOutsideItsSheet) {
    for (const Typed& t : Cases) {
        const fugal_1::Program p = Computed(t);
        for (int h = 1; h <= 2; ++h) {
            // Starting from 0 counts the origin as part of the extent: points from x = 5 to x =
            // 300 need a width of 300, not 295.
            float minX = 0, maxX = 0, minY = 0, maxY = 0;
            for (int j = 1; j <= p.N; ++j) {
                minX = std::min(minX, p.HalfX(h, j));
                maxX = std::max(maxX, p.HalfX(h, j));
                minY = std::min(minY, p.HalfY(h, j));
                maxY = std::max(maxY, p.HalfY(h, j));
            }
            const pc::Bytes size = p.SheetSize[h];
            // SheetSize is a text of width, '*' and height, such as " 701* 1086", and is split at
            // the star to get both numbers back.
            const float w = pc::numValue(size.substr(0, size.find('*')));
            const float ht = pc::numValue(size.substr(size.find('*') + 1));
            // The half millimetre allows for sizes given in whole millimetres: a width of 701.4 is
            // listed as 701.
            EXPECT_GE(w + 0.5f, maxX - minX) << t.name << ", half " << h << ": " << size;
            EXPECT_GE(ht + 0.5f, maxY - minY) << t.name << ", half " << h << ": " << size;
            // WidthMax and HeightMax are single values for the piece, so both halves have to stay
            // within them.
            EXPECT_LE(maxX - minX, p.WidthMax + 0.01f) << t.name;
            EXPECT_LE(maxY - minY, p.HeightMax + 0.01f) << t.name;
        }
    }
}

}  // namespace
