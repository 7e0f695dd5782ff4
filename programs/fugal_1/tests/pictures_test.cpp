// The pictures of the halves: the paged view, the letters of the circle points, the printed
// pictures dot for dot.
#include <gtest/gtest.h>

#include <set>

#include "bitimage.h"
#include "fugal_1/pictures.h"
#include "transition_fixture.h"

namespace {

using namespace transition_test;

const pc::Bytes Title1 = "Uebergangsabwicklung obere Haelfte", Title2 = "Uebergangsabwicklung untere Haelfte";
const pc::Bytes Paging = "Weiter  [ W ], Zuruek [ Z ], Hauptmenue [ H ] :";
const pc::Bytes EqualNote = "Abwicklung obere Haelfte = Abwicklung untere Haelfte";

using kit::DotNear;

// The capital letters standing on rows 3 to 22.
std::string Letters(const hl::Screen& s) {
    std::set<char> seen;
    for (int r = 3; r <= 22; ++r)
        for (unsigned char c : s.row(r))
            if (c >= 'A' && c <= 'Z' && c != 'X' && c != 'Y') seen.insert(static_cast<char>(c));
    return std::string(seen.begin(), seen.end());
}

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
    const int N = p.N, q = p.T / 4;
    for (int h = 1; h <= 2; ++h) {
        const hl::Screen& s = At(first + h - 1);
        auto mid = [&](int i, int j) {
            return DotNear(s, (p.ScreenX(h, i) + p.ScreenX(h, j)) / 2, (p.ScreenY(h, i) + p.ScreenY(h, j)) / 2);
        };
        for (auto [i, j] : {std::pair{1, 2}, {2, 3}, {3, 4}, {1, 5}, {4, N}}) EXPECT_TRUE(mid(i, j)) << h << ": " << i << "-" << j;
        for (int j = 5; j < N; ++j) EXPECT_TRUE(mid(j, j + 1)) << h << ": circle " << j;
        for (int j = 5; j <= q + 5; ++j) EXPECT_TRUE(mid(2, j)) << h << ": ray 2-" << j;
        for (int j = q + 5; j <= N; ++j) EXPECT_TRUE(mid(3, j)) << h << ": ray 3-" << j;
        std::string text;
        for (int r = 3; r <= 22; ++r) text += s.row(r);
        for (int n = 3 * h - 2; n <= 3 * h + 1; ++n) EXPECT_NE(text.find(pc::numText(float(n))), std::string::npos) << n;
        EXPECT_EQ(text.find(pc::numText(float(h == 1 ? 5 : 3))), std::string::npos);
    }
}

std::vector<hl::Screen> DrawnHalves(fugal_1::Program& p, int count) {
    std::vector<hl::Screen> pages;
    for (int16_t h = 1; h <= count; ++h)
        pages.push_back(bitimage::DrawnPage(static_cast<int>(p.Menu.Display.GraphicsMode),
                                            [&] { fugal_1::DrawHalfForPrinter(p, h); }));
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
        const pc::Bytes printed = hl::printer();
        EXPECT_EQ(hl::screen().mode, 0);
        EXPECT_TRUE(bitimage::PrintsPages(printed, DrawnHalves(p, c.pictures))) << c.typed.name << (c.mono ? ", mono" : "");
    }
}

TEST(PrintPictures, NoteOnlyWithEqualHalvesAndTheSheetOfEach) {
    for (const Typed& t : {Centred, Presets}) {
        fugal_1::Program p = Computed(t);
        const bool equal = fugal_1::EqualHalves(p);
        for (int16_t h = 1; h <= 2; ++h) {
            const hl::Screen page = bitimage::DrawnPage(2, [&] { fugal_1::DrawHalfForPrinter(p, h); });
            EXPECT_EQ(page.text(1, 20, 35), h == 1 ? Title1 + " " : Title2) << t.name;
            EXPECT_EQ(page.text(23, 12, static_cast<int>(EqualNote.size())), equal ? EqualNote : pc::Bytes(EqualNote.size(), ' '))
                << t.name;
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
    hl::clearPrinter();
    Then(" ", [&] { fugal_1::PrintPictures(p); });
    const pc::Bytes printed = hl::printer();
    EXPECT_TRUE(bitimage::PrintsPages(printed, DrawnHalves(p, 2)));
}

}  // namespace
