/*
 * Drives the program by keystrokes and checks the two halves of the development as the user meets
 * them, on the screen and on the printer. Computed enters a transition, then More feeds further
 * keys, 2 for the viewer and 5 for printing, while the headless machine records the screen at each
 * key read and the bytes sent to the printer. Printouts are compared with the same halves drawn
 * once more into pages, so those comparisons prove that print and drawing agree, not that the
 * drawing is right.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "bitimage.h"
#include "fixture.h"
#include "screennumbers.h"

using namespace spitzo::test;

namespace {

// Both titles are 31 characters long, the width the viewer tests cut out of row 2.
const Bytes Title1 = "Uebergangsabwicklung 1. Haelfte", Title2 = "Uebergangsabwicklung 2. Haelfte";
const Bytes EqualNote = "Abwicklung 1. Haelfte = Abwicklung 2. Haelfte";

using screennumbers::Numbers;

// A computation of the presets with T divisions, YP and the turns as given.
Run Computed(const char* T, const char* YP = "100", std::initializer_list<const char*> turns = {"0", "0", "0", "0"},
             bool mono = false, const char* orderNo = "4711") {
    return RunProgram(NewInput({"600", YP, "0", "621", "401", T}, turns, orderNo), mono);
}

// W goes from half 1 to half 2 and from there to the menu, Z turns to the other half, which from
// half 1 is half 2, and H leaves at once; small letters work too. WZWW therefore shows 1, 2, 1, 2,
// and its last W ends in the menu.
TEST(Viewer, PagesWithWZH) {
    struct Case {
        Bytes keys;
        std::vector<Bytes> titles;  // at each key read
    } cases[] = {
        {"WZWW", {Title1, Title2, Title1, Title2}},
        {"ZH", {Title1, Title2}},
        {"H", {Title1}},
        {"wzzh", {Title1, Title2, Title1, Title2}},
    };
    for (const auto& c : cases) {
        auto r = Computed("24");
        const size_t first = More(*r.p, "2" + c.keys);
        const auto& w = hl::waits();
        // The first wait is the menu taking the 2, so there is one wait more than titles, and view
        // k stands at first + 1 + k.
        ASSERT_EQ(w.size() - first, c.titles.size() + 1) << c.keys;
        for (size_t k = 0; k < c.titles.size(); ++k) {
            const auto& s = w[first + 1 + k];
            EXPECT_EQ(s.mode, 2) << c.keys << " " << k;
            EXPECT_EQ(s.text(2, 27, 31), c.titles[k]) << c.keys << " " << k;
            EXPECT_EQ(s.text(23, 3, 47), "Weiter  [ W ], Zuruek [ Z ], Hauptmenue [ H ] :");
        }
        EXPECT_EQ(hl::screen().mode, 0) << c.keys;
        EXPECT_TRUE(ShowsMenu(hl::screen())) << c.keys;
    }
}

// With YP at 0 and no turns the halves are mirror images. Printing then makes do with one picture,
// but the viewer still pages through both.
TEST(Viewer, EqualHalvesAreBothShown) {
    auto r = Computed("24", "0");
    ASSERT_TRUE(spitzo::EqualHalves(*r.p));
    const size_t first = More(*r.p, "2" "W" "W");
    EXPECT_EQ(At(first + 1).text(2, 27, 31), Title1);
    EXPECT_EQ(At(first + 2).text(2, 27, 31), Title2);
    EXPECT_TRUE(ShowsMenu(hl::screen()));
}

TEST(Viewer, DivisionNumbersEveryFirstSecondOrFourth) {
    struct Case {
        const char* T;
        int half2From, half2To, step;
    } cases[] = {{"20", 10, 20, 1}, {"24", 12, 24, 2}, {"48", 24, 48, 4}};
    for (const auto& c : cases) {
        auto r = Computed(c.T, "100", {"0", "0", "0", "0"}, true);
        More(*r.p, "2W");
        const auto seen = Numbers(hl::screen(), 3, 22);
        // close numbers can cover each other's cells, so each stands at least once
        for (int i = c.half2From; i <= c.half2To; ++i) {
            // The step counts from the first division of the half: with 48 divisions half 2
            // carries 24, 28, 32 and so on to 48, and the numbers between must be absent.
            const bool labelled = (i - c.half2From) % c.step == 0;
            EXPECT_EQ(seen.count(i) > 0, labelled) << c.T << " " << i;
        }
    }
}

TEST(Viewer, NumbersBesideTheirPoints) {
    auto r = Computed("24");
    More(*r.p, "2");
    const auto s = hl::screen();
    const auto& p = *r.p;
    const auto& S = p.Halves.Screen1;
    const int L = p.Halves.OutlineLast;
    // Moves a point by an offset in pixels, divides by the character size to get row and column,
    // and reads two characters there, enough for a one-digit number with its leading blank.
    auto cell = [&](float x, float y, float dx, float dy) {
        return s.text(pc::cint(pc::intPart((y + dy) / p.Display.CharHeight)),
                      pc::cint(pc::intPart((x + dx) / p.Display.CharWidth)), 2);
    };
    // curve 2 at division 4 above, curve 1 below its point
    EXPECT_EQ(cell(S.x(4), S.y(4), -10, 4), " 4");
    // The outline runs forward along curve 2 and back along curve 1, so the divisions of curve 1
    // count down from L - 1.
    EXPECT_EQ(cell(S.x(L - 1 - 4), S.y(L - 1 - 4), -10, 12), " 4");
}

TEST(PrintPictures, PrintedPicturesAreTheDrawnHalves) {
    for (bool mono : {false, true}) {
        auto r = Computed("24", "100", {"0", "0", "0", "0"}, mono);
        auto& p = *r.p;
        // Earlier output would be taken for pages of this printout, so the printer is emptied just
        // before the keys that print.
        hl::clearPrinter();
        More(p, "5" "x");
        std::vector<hl::Screen> pages;
        for (int16_t h : {1, 2}) {
            pages.push_back(bitimage::DrawnPage(static_cast<int>(p.Display.GraphicsMode),
                                                [&] { spitzo::DrawHalfForPrinter(p, h); }));
        }
        EXPECT_TRUE(bitimage::PrintsPages(hl::printer(), pages)) << (mono ? "monochrome" : "colour");
    }
}

// Mirroring y carries generator j into N - j, but turns a strip's diagonal into the opposite one.
// In a plane strip that changes nothing, in a twisted one it does, so turns of 20 and -20 need two
// pictures although each circle is symmetric by itself. A turn of one circle about z, or YP other
// than 0, breaks the symmetry of the circles already.
TEST(PrintPictures, OneHalfWithTheNoteOnlyWhenTheHalvesAreEqual) {
    struct Case {
        const char* YP;
        std::initializer_list<const char*> turns;
        size_t pictures;
    } cases[] = {
        {"0", {"0", "0", "0", "0"}, 1},    {"0", {"20", "0", "20", "0"}, 1},
        {"0", {"20", "0", "-20", "0"}, 2},  // different turns twist the strips
        {"0", {"0", "5", "0", "0"}, 2},    {"100", {"0", "0", "0", "0"}, 2},
    };
    for (const auto& c : cases) {
        auto r = Computed("24", c.YP, c.turns, true);
        hl::clearPrinter();
        More(*r.p, "5" "x");
        std::vector<hl::Screen> pages;
        for (int16_t h = 1; h <= static_cast<int16_t>(c.pictures); ++h) {
            pages.push_back(bitimage::DrawnPage(3, [&] { spitzo::DrawHalfForPrinter(*r.p, h); }));
        }
        EXPECT_TRUE(bitimage::PrintsPages(hl::printer(), pages)) << c.YP << " " << *c.turns.begin();
        // The position found counts from 0, so 11 is column 12. The comparison works both ways:
        // the note must stand there with one picture and must not with two.
        EXPECT_EQ(pages[0].row(23).find(EqualNote) == 11, c.pictures == 1) << c.YP << " " << *c.turns.begin();
        EXPECT_TRUE(Shows(pages[0], 1, 20, "  Uebergangsabwicklung 1. Haelfte"));
        EXPECT_TRUE(Shows(pages[0], 24, 12,
                          "Fuer den Zuschnitt notwendige Blechtafelgroesse :" + pc::utf8(r.p->Halves.Sheet1)));
    }
}

TEST(PrintPictures, EachPrintoutScaledByItsOwnComputation) {
    // a second, much larger transition computed without clearing the data
    auto r = Computed("24");
    // Printing once before the second computation fills the print layout, so a scale left over
    // from it would show in the second printout.
    More(*r.p, "5" "x");
    const float firstScale = r.p->Print.Layout.PrintScaleX;
    // The fields follow the order in which Computed enters them: 3000 replaces 600, two are passed
    // over, 2000, 1500 and 48 replace the diameters and divisions, and the four turns are passed
    // over.
    More(*r.p,
         "1n" + Retype("3000") + Enters(2) + Retype("2000") + Retype("1500") + Retype("48") + Enters(4) + OrderThrough);
    ASSERT_EQ(r.p->ResultsReady, "99");
    hl::clearPrinter();
    More(*r.p, "5" "x");
    // The larger development must be scaled down further. Without this difference the equalities
    // below would also hold for a stale scale.
    EXPECT_LT(r.p->Halves.SX, firstScale);
    EXPECT_FLOAT_EQ(r.p->Print.Layout.PrintScaleX, r.p->Halves.SX);
    EXPECT_FLOAT_EQ(r.p->Print.Layout.PrintScaleY, r.p->Halves.SY * 1.6f);
    std::vector<hl::Screen> pages;
    for (int16_t h : {1, 2}) pages.push_back(bitimage::DrawnPage(2, [&] { spitzo::DrawHalfForPrinter(*r.p, h); }));
    EXPECT_TRUE(bitimage::PrintsPages(hl::printer(), pages));
}

}  // namespace
