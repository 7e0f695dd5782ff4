/*
 * Checks the drawings of the two development halves, on the screen and as printed bit images,
 * against the outline points that the program itself computed. The tests compute first, then call
 * the viewer or the printing routine through Then, whose return value marks the first wait that
 * belongs to the call. Labels are looked up in character cells and lines as dots, both derived
 * from the same PlanePoints. The printed images are also compared with pages drawn anew by
 * DrawHalfForPrinter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bitimage.h"
#include "fugal_2/pictures.h"
#include "transition_fixture.h"

using namespace transition_test;
using fugal_2::PlanePoints;
using pc::Bytes;

namespace {

// No Y offset and no turns: the case in which both halves come out equal and only one is printed.
// The sides are mean sizes, 2 mm below the outside ones.
const Input EqualInput{600, 0, 0, 725, 411, 400, 400};

// Rounds down also below zero: -3 pixels at size 8 give cell -1, where a plain cast would give 0.
int Cell(float pixels, float size) { return static_cast<int>(std::floor(pixels / size)); }

// The letters and numbers of half h stand beside their points of the outline S.
void ExpectLabels(const hl::Screen& s, const DisplayProfile& d, const PlanePoints& S, int h) {
    for (int i = 0; i < 4; ++i) {
        // Half 1 gives k = 0 to 3, so A to D and 0 to 3; half 2 gives 3 to 6, so D to G and 3 to
        // 6. D and 3 appear in both because the halves meet there. Outline points 0 to 3 carry the
        // letters, and the numbers run backwards from point 7 to point 4.
        const int k = 3 * (h - 1) + i;
        EXPECT_EQ(s.at(Cell(S.y(i) + 4, d.CharHeight), Cell(S.x(i) - 1, d.CharWidth)), 'A' + k) << h << " " << i;
        EXPECT_EQ(s.at(Cell(S.y(7 - i) + 12, d.CharHeight), Cell(S.x(7 - i) - 5, d.CharWidth) + 1), '0' + k)
            << h << " " << i;
    }
}

// The dot in the middle of the line from outline point i to j is drawn.
bool LineDrawn(const hl::Screen& s, const PlanePoints& S, int i, int j) {
    // The middle is rounded to a dot and its eight neighbours count too, as the drawn line may
    // round to the other side. Near the middle no label or corner is likely to be mistaken for the
    // line.
    const int x = static_cast<int>(std::lround((S.x(i) + S.x(j)) / 2)),
              y = static_cast<int>(std::lround((S.y(i) + S.y(j)) / 2));
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (s.dot(x + dx, y + dy)) return true;
    return false;
}

}  // namespace

TEST(Viewer, PagesThroughBothHalves) {
    const struct Case {
        const char* keys;
        size_t pictures;
    } cases[] = {{"WW", 2}, {"ZW", 2}, {"WZWW", 4}, {"H", 1}, {"wh", 2}};
    for (const Case& c : cases) {
        fugal_2::Program p = Computed();
        const size_t first = Then(c.keys, [&] { fugal_2::ShowDevelopments(p); });
        const auto& w = hl::waits();
        ASSERT_EQ(w.size() - first, c.pictures) << c.keys;
        for (size_t k = first; k < w.size(); ++k) {
            EXPECT_EQ(w[k].mode, 2) << c.keys;
            EXPECT_TRUE(Shows(w[k], 23, 3, "Weiter  [ W ], Zuruek [ Z ], Hauptmenue [ H ] :")) << c.keys;
        }
        EXPECT_EQ(hl::screen().mode, 0) << c.keys;
    }
}

TEST(Viewer, EachHalfWithItsLabelsRaysAndDiagonals) {
    for (bool mono : {false, true}) {
        fugal_2::Program p = Computed({}, mono);
        const size_t first = Then("WW", [&] { fugal_2::ShowDevelopments(p); });
        for (int h = 1; h <= 2; ++h) {
            const hl::Screen& s = hl::waits()[first + h - 1];
            const PlanePoints& S = h == 1 ? p.Screen1 : p.Screen2;
            EXPECT_TRUE(Shows(s, 2, 27, "Uebergangsabwicklung " + std::to_string(h) + ". Haelfte"));
            ExpectLabels(s, p.Display, S, h);
            // Point i is a letter and 7 - i the number of the same rank, so these are the rays 0/A
            // to 3/D in half 1. The diagonals below join a number to the next letter, as 0/B. The
            // outline needs point 8 to end its eighth side.
            for (int i = 0; i < 4; ++i) EXPECT_TRUE(LineDrawn(s, S, i, 7 - i)) << "ray " << i;
            for (int i = 0; i < 3; ++i) EXPECT_TRUE(LineDrawn(s, S, 7 - i, i + 1)) << "diagonal " << i;
            for (int i = 0; i < 8; ++i) EXPECT_TRUE(LineDrawn(s, S, i, i + 1)) << "outline " << i;
        }
    }
}

TEST(PrintPictures, OneHalfWithTheNoteForEqualHalves) {
    const struct Case {
        Input in;
        int pictures;
    } cases[] = {{Input{}, 2},
                 {EqualInput, 1},
                 {{600, 0, 0, 725, 411, 400, 400, 0, 5, 0, 0}, 2},
                 {{600, 0, 0, 725, 411, 400, 400, 30, 0, -30, 0}, 2}};
    for (const Case& c : cases) {
        fugal_2::Program p = Computed(c.in);
        // Emptied so that the decoder sees only the images of this call.
        hl::clearPrinter();
        const size_t first = Then("x", [&] { fugal_2::PrintPictures(p); });
        // the printer prompt in text mode, before the pictures
        EXPECT_EQ(hl::waits()[first].mode, 0);
        EXPECT_TRUE(Shows(hl::waits()[first], 12, 22, " **** Drucker einschalten ****"));
        const bitimage::Pictures printed = bitimage::Decode(hl::printer());
        EXPECT_EQ(static_cast<int>(printed.pictures.size()), c.pictures) << Describe(c.in);
        EXPECT_EQ(hl::screen().mode, 0);
        // The output must end with ESC @, the printer's initialise command, so that no graphics
        // setting stays behind for the next printout.
        EXPECT_EQ(hl::printer().substr(hl::printer().size() - 2), "\x1b@");
        for (int16_t h = 1; h <= c.pictures; ++h) {
            const hl::Screen page = bitimage::DrawnPage(2, [&] { fugal_2::DrawHalfForPrinter(p, h); });
            EXPECT_TRUE(Shows(page, 1, 20, "  Uebergangsabwicklung " + std::to_string(h) + ". Haelfte"));
            // The note is exactly 45 characters long; with two pictures the same stretch must be
            // blank.
            EXPECT_EQ(page.text(23, 12, 45),
                      c.pictures == 1 ? Bytes("Abwicklung 1. Haelfte = Abwicklung 2. Haelfte") : Bytes(45, ' '));
            const Bytes sheet =
                "Fuer den Zuschnitt notwendige Blechtafelgroesse :" + (h == 1 ? p.Sheet1 : p.Sheet2) + " ";
            EXPECT_EQ(page.text(24, 12, static_cast<int>(sheet.size())), sheet);
            ExpectLabels(page, p.Display, h == 1 ? p.PrintOutline1 : p.PrintOutline2, h);
        }
    }
}

TEST(PrintPictures, PrintedPicturesAreTheDrawnHalves) {
    for (bool mono : {false, true}) {
        fugal_2::Program p = Computed({}, mono);
        hl::clearPrinter();
        Then("x", [&] { fugal_2::PrintPictures(p); });
        std::vector<hl::Screen> pages;
        // Drawn in the profile's own graphics mode, since the dots can only agree with the printed
        // ones in the same mode.
        for (int16_t h : {1, 2})
            pages.push_back(bitimage::DrawnPage(static_cast<int>(p.Display.GraphicsMode),
                                                [&] { fugal_2::DrawHalfForPrinter(p, h); }));
        EXPECT_TRUE(bitimage::PrintsPages(hl::printer(), pages)) << (mono ? "monochrome" : "colour");
    }
}

TEST(PrintPictures, ThePrintLayoutFollowsTheLatestComputation) {
    // a second computation with the same tables: the printed half spans the new scale
    fugal_2::Program p = Computed();
    Then("x", [&] { fugal_2::PrintPictures(p); });
    const float firstScale = p.SX;
    hl::run([&] {
        Store(p, {600, 100, 0, 2000, 411, 400, 400});
        fugal_2::ComputeDevelopment(p);
    });
    // Without a changed scale, a layout left over from the first computation would pass unnoticed.
    ASSERT_NE(p.SX, firstScale);
    hl::run([&] {
        // DrawHalfForPrinter is called directly here, so the test has to set the graphics mode
        // itself.
        pc::screenMode(2);
        fugal_2::DrawHalfForPrinter(p, 1);
    });
    float widest = 0;
    // Half of BoxLeft, rounded down, is the left edge from which the printed outline is measured.
    for (int i = 0; i <= 8; ++i) widest = std::max(widest, p.PrintOutline1.x(i) - std::floor(p.Display.BoxLeft / 2));
    float sheet = 0;
    for (int i = 0; i <= 8; ++i) sheet = std::max(sheet, p.Outline1.x(i));
    // The print is 1.2 times as wide as the scale SX alone gives: 1000 mm at an SX of 0.1 would
    // span 120 dots.
    EXPECT_NEAR(widest, sheet * p.SX * 1.2f, 0.01);
}
