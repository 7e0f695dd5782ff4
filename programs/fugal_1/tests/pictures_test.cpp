// The pictures of the halves: the paged view, the letters of the circle points, the printed
// pictures dot for dot.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "bitimage.h"
#include "fugal_1/pictures.h"
#include "kerbo_2/halfview.h"
#include "transition_fixture.h"

namespace {

using namespace transition_test;

// Shows and prints the two halves of a computed piece on the headless machine and checks titles,
// labels and lines by cell and by dot. The tests start from Computed; where a routine waits for
// keys, Then feeds them and returns the index of the first screen recorded for that run. Expected
// places come from the program's own coordinates, for shifted halves by way of an Area that holds
// the drawing box and scales of view or print. Printer bytes are compared with pages that
// DrawHalfForPrinter draws from the same program state, so that state must not change between
// printing and comparing.
const pc::Bytes Title1 = "Uebergangsabwicklung obere Haelfte", Title2 = "Uebergangsabwicklung untere Haelfte";
const pc::Bytes Paging = "Weiter  [ W ], Zuruek [ Z ], Hauptmenue [ H ] :";
const pc::Bytes EqualNote = "Abwicklung obere Haelfte = Abwicklung untere Haelfte";

using kit::DotNear;

// The capital letters standing on rows 3 to 22.
std::string Letters(const hl::Screen& s) {
    // The set drops repeats and sorts, so the result is alphabetical whatever the letters' places
    // on the screen, and can be compared with a plain string such as "ACEGI".
    std::set<char> seen;
    for (int r = 3; r <= 22; ++r)
        for (unsigned char c : s.row(r))
            if (c >= 'A' && c <= 'Z' && c != 'X' && c != 'Y') seen.insert(static_cast<char>(c));
    return std::string(seen.begin(), seen.end());
}

// With two halves, Z on the first page leads to the second just as W does, so "ZW" reads its keys
// at the same titles as "WW". W on the second page ends the view, and a small h leaves from the
// first.
TEST(ShowDevelopments, PagesWithWZH) {
    struct Case {
        pc::Bytes keys;
        std::vector<pc::Bytes> titles;  // at each key read
    } cases[] = {
        {"WW", {Title1, Title2}},
        {"ZW", {Title1, Title2}},
        {"WZWW", {Title1, Title2, Title1, Title2}},
        {"h", {Title1}},
    };
    for (const Case& c : cases) {
        fugal_1::Program p = Computed(Presets);
        // The recorded screens pile up over the whole run, so the number of keys read here is the
        // growth since first, not the total.
        const size_t first = Then(c.keys, [&] { fugal_1::ShowDevelopments(p); });
        ASSERT_EQ(hl::waits().size() - first, c.titles.size()) << c.keys;
        for (size_t k = 0; k < c.titles.size(); ++k) {
            const hl::Screen& s = At(first + k);
            EXPECT_EQ(s.mode, 2) << c.keys;
            EXPECT_EQ(s.text(2, 25, static_cast<int>(c.titles[k].size())), c.titles[k]) << c.keys << " " << k;
            EXPECT_EQ(s.text(23, 3, static_cast<int>(Paging.size())), Paging);
        }
        EXPECT_EQ(hl::screen().mode, 0) << c.keys;
    }
}

// A letter is char(60 + j) for point j, so point 5 is A. Forty divisions give 40 / 2 + 5 = 25
// points; in steps of four from 5 these are 5, 9, 13, 17, 21 and 25, the letters A, E, I, M, Q and
// U.
TEST(ShowDevelopments, CircleLettersEveryFirstSecondOrFourthPoint) {
    struct Case {
        Typed typed;
        const char* letters;
    } cases[] = {
        {Coarse, "ABCDE"},
        {Centred, "ACEGI"},
        {Typed{"forty", 600, 0, 50, 602, 302, 433, 40, 0, 0, 0, 0}, "AEIMQU"},
        {Tilted, "AEIMQU"},  // 29 points: the last, Y, gets none
    };
    for (const Case& c : cases) {
        fugal_1::Program p = Computed(c.typed);
        const size_t first = Then("WW", [&] { fugal_1::ShowDevelopments(p); });
        for (int h = 1; h <= 2; ++h) EXPECT_EQ(Letters(At(first + h - 1)), c.letters) << c.typed.name << ", half " << h;
    }
}

TEST(ShowDevelopments, OutlineRaysAndCornerNumbers) {
    fugal_1::Program p = Computed(Tilted);
    const size_t first = Then("WW", [&] { fugal_1::ShowDevelopments(p); });
    // The circle points of a half are 5 to N, and point q + 5 in their middle takes a ray from
    // both corners. With T = 48, q is 12 and N is 29: corner 2 reaches points 5 to 17, corner 3
    // points 17 to 29.
    const int N = p.N, q = p.T / 4;
    for (int h = 1; h <= 2; ++h) {
        const hl::Screen& s = At(first + h - 1);
        // The middle of a line is probed because its ends are shared with neighbouring lines,
        // whose dots would hide that this one is missing.
        auto mid = [&](int i, int j) {
            return DotNear(s, (p.ScreenX(h, i) + p.ScreenX(h, j)) / 2, (p.ScreenY(h, i) + p.ScreenY(h, j)) / 2);
        };
        for (auto [i, j] : {std::pair{1, 2}, {2, 3}, {3, 4}, {1, 5}, {4, N}})
            EXPECT_TRUE(mid(i, j)) << h << ": " << i << "-" << j;
        for (int j = 5; j < N; ++j) EXPECT_TRUE(mid(j, j + 1)) << h << ": circle " << j;
        for (int j = 5; j <= q + 5; ++j) EXPECT_TRUE(mid(2, j)) << h << ": ray 2-" << j;
        for (int j = q + 5; j <= N; ++j) EXPECT_TRUE(mid(3, j)) << h << ": ray 3-" << j;
        std::string text;
        for (int r = 3; r <= 22; ++r) text += s.row(r);
        // Both halves carry point 4 at the seam: the first shows 1 to 4, the second 4 to 7. The
        // search for 5 or 3 afterwards makes sure that no number of the other half slips in.
        for (int n = 3 * h - 2; n <= 3 * h + 1; ++n)
            EXPECT_NE(text.find(pc::numText(float(n))), std::string::npos) << n;
        EXPECT_EQ(text.find(pc::numText(float(h == 1 ? 5 : 3))), std::string::npos);
    }
}

// Where a picture of a half goes: its drawing area and scales.
struct Area {
    float left, top, width, height, scaleX, scaleY;
};

// A half that reaches left of or above the origin of its coordinates lies in the drawing area
// whole, from the corner of its sheet: its outline, circle and rays drawn, its corner numbers and
// letters at their cells.
void ExpectWholeInArea(const hl::Screen& s, const fugal_1::Program& p, int h, const Area& a, const std::string& what) {
    const int N = p.N, q = p.T / 4;
    // Starting from 0 means that the half is moved only when it has negative coordinates. A least
    // x of -35 shifts everything 35 mm to the right; a least x of 40 leaves the half where it is.
    float x0 = 0, y0 = 0;
    for (int j = 1; j <= N; ++j) {
        x0 = std::min(x0, p.HalfX(h, j));
        y0 = std::min(y0, p.HalfY(h, j));
    }
    std::vector<float> X(N + 1), Y(N + 1);
    for (int j = 1; j <= N; ++j) {
        X[j] = a.left + (p.HalfX(h, j) - x0) * a.scaleX;
        Y[j] = a.top + (p.HalfY(h, j) - y0) * a.scaleY;
        // The hundredth of a dot allows for single-precision rounding of a point that lies right
        // on the edge of the area.
        EXPECT_TRUE(X[j] >= a.left - 0.01f && X[j] <= a.left + a.width + 0.01f)
            << what << ": x of point " << j << " " << X[j];
        EXPECT_TRUE(Y[j] >= a.top - 0.01f && Y[j] <= a.top + a.height + 0.01f)
            << what << ": y of point " << j << " " << Y[j];
    }
    const DisplayProfile& d = p.Display;
    // Gives row and column by cutting off the fraction. Rows count from 1, so with cells 8 dots
    // high a y of 100 gives row 12, which covers dots 88 to 95.
    auto cell = [&](float x, float y) {
        return std::pair{static_cast<int>(y / d.CharHeight), static_cast<int>(x / d.CharWidth)};
    };
    std::vector<std::pair<std::pair<int, int>, pc::Bytes>> labels;
    // Corner j of half h is numbered 3 * h - 3 + j, so the second half begins at 4. The offsets
    // here and for the letters decide the cell and must match those used in drawing.
    for (int j = 1; j <= 4; ++j) labels.push_back({cell(X[j] - 12, Y[j] + 4), pc::numText(float(3 * h - 3 + j))});
    for (int j = 5; j <= N; j += kerbo_2::LabelStep(N))
        labels.push_back({cell(X[j] + 18, Y[j] + 8), pc::Bytes(1, char(60 + j))});
    // a label's cell, its leading blank too, covers the dots under it: the page's cells are 8 x 8
    // pixels, or 9 x 14 on the Hercules page
    const int cellW = s.mode == 2 ? 8 : 9, cellH = s.mode == 2 ? 8 : 14;
    auto covered = [&](float x, float y) {
        for (const auto& [at, text] : labels)
            for (int k = 0; k < static_cast<int>(text.size()); ++k) {
                // The cell's left and top dots come from its row and column counted from 1; the
                // test then takes in one more dot on each side, as DotNear too accepts dots beside
                // the one asked for.
                const float cx = (at.second + k - 1) * cellW, cy = (at.first - 1) * cellH;
                if (x >= cx - 1 && x <= cx + cellW && y >= cy - 1 && y <= cy + cellH) return true;
            }
        return false;
    };
    // A line whose middle lies under a label can't be judged by its dots and is accepted; the
    // labels themselves are checked at the end.
    auto drawn = [&](int i, int j) {
        const float x = (X[i] + X[j]) / 2, y = (Y[i] + Y[j]) / 2;
        return covered(x, y) || DotNear(s, x, y);
    };
    for (auto [i, j] : {std::pair{1, 2}, {2, 3}, {3, 4}, {1, 5}, {4, N}})
        EXPECT_TRUE(drawn(i, j)) << what << ": " << i << "-" << j;
    for (int j = 5; j < N; ++j) EXPECT_TRUE(drawn(j, j + 1)) << what << ": circle " << j;
    for (int j = 5; j <= q + 5; ++j) EXPECT_TRUE(drawn(2, j)) << what << ": ray 2-" << j;
    for (int j = q + 5; j <= N; ++j) EXPECT_TRUE(drawn(3, j)) << what << ": ray 3-" << j;
    for (const auto& [at, text] : labels)
        EXPECT_EQ(s.text(at.first, at.second, static_cast<int>(text.size())), text)
            << what << ": label at row " << at.first;
}

// The development keeps only points 1, 4 and 5 off the negative side; a tilted circle reaches
// past the origin elsewhere (left and up in the first, left in the wide circle).
TEST(Pictures, HalvesPastTheirOriginDrawnWholeFromTheirCorner) {
    const Typed Reaching{"reaching left and up", 200, 200, -200, 302, 202, 1200, 24, 40, 40, 20, -20};
    for (const Typed& t : {Reaching, WideCircle}) {
        for (bool mono : {false, true}) {
            const std::string what = std::string(t.name) + (mono ? ", mono" : "");
            fugal_1::Program p = Computed(t, mono);
            const DisplayProfile& d = p.Display;
            size_t first = 0;
            // The error number is caught so that a failing half is reported with its piece and
            // screen type. The pages are read only if it is 0, since after an error the second may
            // never have been recorded.
            const int error = runErrorOf([&] { first = Then("WW", [&] { fugal_1::ShowDevelopments(p); }); });
            EXPECT_EQ(error, 0) << what;
            for (int h = 1; h <= 2 && !error; ++h)
                ExpectWholeInArea(At(first + h - 1), p, h, {d.BoxLeft, d.BoxTop, d.BoxWidth, d.BoxHeight, p.SX, p.SY},
                                  what + ", screen, half " + std::to_string(h));
            // The print is stretched 1.6 times in height. The scale and the height of the printed
            // area take the same factor, so a half that fits the box on the screen also fits it on
            // paper.
            const kerbo_2::PrintLayout l = kerbo_2::MakePrintLayout(d, p.SX, p.SY * 1.6f);
            for (int16_t h = 1; h <= 2; ++h) {
                hl::Screen page;
                const int printError = runErrorOf([&] {
                    page = bitimage::DrawnPage(static_cast<int>(d.GraphicsMode),
                                               [&] { fugal_1::DrawHalfForPrinter(p, h); });
                });
                EXPECT_EQ(printError, 0) << what << ", print, half " << h;
                const Area printed{l.PrintLeft,        l.PrintTop,    d.BoxWidth,
                                   d.BoxHeight * 1.6f, l.PrintScaleX, l.PrintScaleY};
                if (!printError) ExpectWholeInArea(page, p, h, printed, what + ", print, half " + std::to_string(h));
            }
        }
    }
}

// Draws halves 1 to count as printer pages; the caller passes 1 when equal halves are printed as a
// single picture.
std::vector<hl::Screen> DrawnHalves(fugal_1::Program& p, int count) {
    std::vector<hl::Screen> pages;
    for (int16_t h = 1; h <= count; ++h)
        pages.push_back(
            bitimage::DrawnPage(static_cast<int>(p.Display.GraphicsMode), [&] { fugal_1::DrawHalfForPrinter(p, h); }));
    return pages;
}

TEST(PrintPictures, PrintedPicturesAreTheDrawnHalves) {
    struct Case {
        Typed typed;
        bool mono;
        int pictures;
    } cases[] = {{Presets, false, 2}, {Presets, true, 2}, {Centred, false, 1}, {Centred, true, 1}};
    for (const Case& c : cases) {
        fugal_1::Program p = Computed(c.typed, c.mono);
        Then(" ", [&] { fugal_1::PrintPictures(p); });
        // The bytes are copied before DrawnHalves draws the pages for the comparison.
        const pc::Bytes printed = hl::printer();
        EXPECT_EQ(hl::screen().mode, 0);
        EXPECT_TRUE(bitimage::PrintsPages(printed, DrawnHalves(p, c.pictures)))
            << c.typed.name << (c.mono ? ", mono" : "");
    }
}

TEST(PrintPictures, NoteOnlyWithEqualHalvesAndTheSheetOfEach) {
    for (const Typed& t : {Centred, Presets}) {
        fugal_1::Program p = Computed(t);
        const bool equal = fugal_1::EqualHalves(p);
        for (int16_t h = 1; h <= 2; ++h) {
            const hl::Screen page = bitimage::DrawnPage(2, [&] { fugal_1::DrawHalfForPrinter(p, h); });
            // The first title has 34 characters and the second 35, hence the added blank when 35
            // columns are read.
            EXPECT_EQ(page.text(1, 20, 35), h == 1 ? Title1 + " " : Title2) << t.name;
            EXPECT_EQ(page.text(23, 12, static_cast<int>(EqualNote.size())),
                      equal ? EqualNote : pc::Bytes(EqualNote.size(), ' '))
                << t.name;
            // The label takes 49 of the 60 columns, which leaves 11 for the sheet size. A longer
            // text would make the unsigned padding count wrap round.
            EXPECT_EQ(page.text(24, 12, 60), "Fuer den Zuschnitt notwendige Blechtafelgroesse :" + p.SheetSize[h] +
                                                 pc::Bytes(11 - p.SheetSize[h].size(), ' '))
                << t.name;
        }
    }
}

// A second computation without clearing the data prints at its own scale.
TEST(PrintPictures, SecondComputationAtItsOwnScale) {
    fugal_1::Program p = Computed(Presets);
    Then(" ", [&] { fugal_1::PrintPictures(p); });
    EnterValues(p, Coarse);
    fugal_1::ComputeDevelopment(p);
    // The same program object is used for both computations, but the first printout is dropped
    // here so that the comparison sees just the second.
    hl::clearPrinter();
    Then(" ", [&] { fugal_1::PrintPictures(p); });
    const pc::Bytes printed = hl::printer();
    EXPECT_TRUE(bitimage::PrintsPages(printed, DrawnHalves(p, 2)));
}

}  // namespace
