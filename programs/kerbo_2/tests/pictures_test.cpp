/*
 * Checks the pictures of the two halves pixel by pixel, first in the viewer and then on the way to
 * the printer. Computed supplies a Program with finished results, and Then plays keys into one
 * function and returns the index of its first recorded key read, because hl::waits still holds
 * those of the computation. Expected positions come from the program's own results, so the tests
 * tie drawing to computation. Printed output is compared with pages drawn separately through
 * DrawHalfForPrinter.
 */
#include <gtest/gtest.h>

#include <map>

#include "bitimage.h"
#include "kerbo_2/halfview.h"
#include "kerbo_2/tests/fixture.h"
#include "screennumbers.h"

using namespace kerbo_2_test;
using pc::Bytes;

namespace {

const Bytes Title1 = "  Stutzenabwicklung 1. Haelfte", Title2 = "  Stutzenabwicklung 2. Haelfte";
// Exactly 47 characters, the length read from row 23 of each page.
const Bytes Paging = "Weiter  [ W ], Zuruek [ Z ], Hauptmenue [ H ] :";

using screennumbers::Numbers;

using kit::DotNear;

}  // namespace

TEST(Viewer, PagesWithWZH) {
    // Both W and Z change to the other half, so Z on the first half leads to the second. W on the
    // second half leaves the viewer, and H leaves from either. WZWW thus shows 1, 2, 1, 2 and then
    // returns.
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
        kerbo_2::Program p = Computed();
        const size_t first = Then(c.keys, [&] { kerbo_2::ShowDevelopments(p.Display, p.Results); });
        const auto& w = hl::waits();
        // One screen is recorded for each key read, so the count equals the number of pages shown.
        // It has to hold before the loop may index the screens.
        ASSERT_EQ(w.size() - first, c.titles.size()) << c.keys;
        for (size_t k = 0; k < c.titles.size(); ++k) {
            EXPECT_EQ(w[first + k].mode, 2) << c.keys << " " << k;
            EXPECT_EQ(w[first + k].text(2, 27, 30), c.titles[k]) << c.keys << " " << k;
            EXPECT_EQ(w[first + k].text(23, 3, 47), Paging);
        }
        EXPECT_EQ(hl::screen().mode, 0) << c.keys;  // back in text mode
    }
}

TEST(Viewer, HalfPictureLinesAxesAndLabels) {
    kerbo_2::Program p = Computed();
    const size_t first = Then("WW", [&] { kerbo_2::ShowDevelopments(p.Display, p.Results); });
    for (int h = 1; h <= 2; ++h) {
        // The first W turns from half 1 to half 2 and the second one leaves, so the two recorded
        // screens are the halves in order.
        const hl::Screen& s = hl::waits()[first + h - 1];
        const kerbo_2::PlanePoints& S = h == 1 ? p.Results.Screen1 : p.Results.Screen2;
        // With N = 26 the points 0 to 12 run along one curve and 13 to 25 come back along the
        // other. M = 12 is the last division of the half.
        const int N = p.Results.OutlineLast, M = N / 2 - 1;
        // outline corners, generators and diagonals through their middles
        for (int i = 0; i <= N; ++i) EXPECT_TRUE(DotNear(s, S.x(i), S.y(i))) << i;
        // Generator i joins point i with point N - 1 - i, its opposite on the returning curve: 0
        // with 25, 12 with 13. Testing the middle shows that a line was drawn, since the ends lie
        // on the outline anyway.
        for (int i = 0; i <= M; ++i)
            EXPECT_TRUE(DotNear(s, (S.x(i) + S.x(N - 1 - i)) / 2, (S.y(i) + S.y(N - 1 - i)) / 2)) << "generator " << i;
        // Diagonal i runs from the far end of generator i to the near end of generator i + 1, for
        // instance from 25 to 1. There is one fewer than there are generators, hence the < M.
        for (int i = 0; i < M; ++i)
            EXPECT_TRUE(DotNear(s, (S.x(N - 1 - i) + S.x(i + 1)) / 2, (S.y(N - 1 - i) + S.y(i + 1)) / 2))
                << "diagonal " << i;
        // the axes from the corner of the drawing area, with their letters (the numbers of the
        // rim stand in the text row of the x axis and cover parts of it)
        for (int x = 95 + 450; x <= 95 + 450 + 25; x += 5) EXPECT_TRUE(s.dot(x, 40)) << x;
        for (int y = 40 + 106; y <= 40 + 100 + 15; y += 3) EXPECT_TRUE(s.dot(95, y)) << y;
        EXPECT_EQ(s.at(5, 72), 'X');
        EXPECT_EQ(s.at(20, 11), 'Y');
        // every second division numbered (13 points to a curve), each number twice
        std::map<int, int> expected;
        // Half 1 carries 0, 2 to 12 and half 2 carries 12, 14 to 24. Division 12 is the common
        // edge and appears on both pictures.
        for (int i = 0; i <= 12; i += 2) expected[(h - 1) * 12 + i] = 2;
        EXPECT_EQ(Numbers(s, 3, 22), expected) << h;
        bool caption = false;
        for (int r = 3; r <= 22; ++r) caption |= s.row(r).find(" (Kurve 2)") != Bytes::npos;
        EXPECT_TRUE(caption);
    }
}

TEST(Viewer, NumberStepFollowsThePointsOfACurve) {
    struct Case {
        const char* T;
        // The last number drawn, which need not be the last division: T = 52 gives divisions 0 to
        // 26, but in steps of 4 the numbers stop at 24.
        int step, last;  // of half 1
    } cases[] = {{"20", 1, 10}, {"24", 2, 12}, {"48", 4, 24}, {"52", 4, 24}};
    for (const auto& c : cases) {
        kerbo_2::Program p = Computed("10", c.T);
        ASSERT_EQ(p.ResultsReady, "99") << c.T;
        const size_t first = Then("H", [&] { kerbo_2::ShowDevelopments(p.Display, p.Results); });
        std::map<int, int> expected;
        for (int i = 0; i <= c.last; i += c.step) expected[i] = 2;
        EXPECT_EQ(Numbers(hl::waits()[first], 3, 22), expected) << c.T;
    }
}

TEST(PrintLayout, FromTheDrawingArea) {
    struct Case {
        bool mono;
        float left, top, width, height;
    } cases[] = {{false, 47, 15, 499, 160}, {true, 53, 26, 560, 278}};
    for (const auto& c : cases) {
        kerbo_2::Program p = Computed("10", "24", c.mono);
        // The mode is set by the test before the call, as the drawing needs a graphics screen to
        // put its dots on.
        pc::screenMode(static_cast<int>(p.Display.GraphicsMode));
        kerbo_2::DrawHalfForPrinter(p.Display, p.Results, p.Print, p.Yc == 0, 1);
        const auto& l = p.Print.Layout;
        EXPECT_EQ(p.Print.LayoutReady, 99);
        EXPECT_EQ(l.PrintLeft, c.left);
        EXPECT_EQ(l.PrintTop, c.top);
        EXPECT_EQ(l.PrintWidth, c.width);
        EXPECT_EQ(l.PrintHeight, c.height);
        EXPECT_FLOAT_EQ(l.PrintScaleX, p.Results.SX);
        // The vertical scale is stretched by 1.6 against the computed one in both display kinds,
        // while the horizontal scale is taken over unchanged.
        EXPECT_FLOAT_EQ(l.PrintScaleY, p.Results.SY * 1.6f);
        // Each printed point is the computed one scaled and then shifted by the left and top
        // margin. The loop includes the last index, so the whole outline is covered.
        for (int j = 0; j <= p.Results.OutlineLast; ++j) {
            EXPECT_FLOAT_EQ(p.Print.PrintOutline2.x(j), p.Results.Outline2.x(j) * l.PrintScaleX + l.PrintLeft);
            EXPECT_FLOAT_EQ(p.Print.PrintOutline2.y(j), p.Results.Outline2.y(j) * l.PrintScaleY + l.PrintTop);
        }
        const auto s = hl::screen();
        EXPECT_EQ(s.text(1, 20, 30), Title1);
        EXPECT_EQ(s.text(23, 12, 45), Bytes(45, ' '));  // no equal-halves note
        // The caption takes 49 columns from column 12, so the sheet size follows directly at
        // column 61 with its 9 characters.
        EXPECT_EQ(s.text(24, 12, 49 + 9), "Fuer den Zuschnitt notwendige Blechtafelgroesse :" + p.Results.Sheet1);
        EXPECT_TRUE(s.dot(static_cast<int>(c.left + c.width - 12), static_cast<int>(c.top)));  // beside the X
        EXPECT_TRUE(s.dot(static_cast<int>(c.left), static_cast<int>(c.top + c.height + 10)));
    }
}

TEST(PrintLayout, EqualHalvesNoteWhenTheSmallEndCentreIsAtZero) {
    kerbo_2::Program p = Computed();
    pc::screenMode(2);
    // The note depends on the flag passed as the fourth argument. It is given as true here,
    // because the same geometry leaves row 23 blank when its own value is used.
    kerbo_2::DrawHalfForPrinter(p.Display, p.Results, p.Print, true, 2);
    const auto s = hl::screen();
    EXPECT_EQ(s.text(23, 12, 45), "Abwicklung 1. Haelfte = Abwicklung 2. Haelfte");
    EXPECT_EQ(s.text(24, 61, 9), p.Results.Sheet2);
    EXPECT_EQ(s.text(1, 20, 30), Title2);
}

TEST(PrintPictures, TwoPicturesEachAfterAResetAndOneResetAtTheEnd) {
    struct Case {
        bool mono;
        Bytes pictureStart;
    } cases[] = {{false, "\x1b" "A\x08\r\n"}, {true, "\x1bO\r\n"}};
    // The first literal is split because A is a hexadecimal digit: written in one piece, the
    // escape would take it in as part of the number. The O of the monochrome start is no such
    // digit and needs no split.
    for (const auto& c : cases) {
        kerbo_2::Program p = Computed("10", "24", c.mono);
        hl::clearPrinter();
        const size_t first = Then("x", [&] { kerbo_2::PrintPictures(p.Display, p.Results, p.Print, p.Yc == 0); });
        const hl::Screen& prompt = hl::waits()[first];
        // The prompt to switch on the printer already appears on a graphics screen, and text mode
        // must be back when the function returns.
        EXPECT_NE(prompt.mode, 0);
        EXPECT_EQ(prompt.text(12, 22, 30), " **** Drucker einschalten ****");
        EXPECT_EQ(prompt.at(1, 2), 222);
        const Bytes& out = hl::printer();
        // The first two bytes are the reset, ESC @, and the start of the picture must follow at
        // once.
        EXPECT_EQ(out.substr(0, 2 + c.pictureStart.size()), "\x1b@" + c.pictureStart);
        size_t pictures = 0;
        for (size_t at = out.find(c.pictureStart); at != Bytes::npos; at = out.find(c.pictureStart, at + 1)) ++pictures;
        EXPECT_EQ(pictures, 2u);
        // Six bytes: the reset, a line end, and one more reset with nothing after it.
        EXPECT_EQ(out.substr(out.size() - 6), "\x1b@\r\n\x1b@");
        EXPECT_EQ(hl::screen().mode, 0);
    }
}

TEST(Viewer, MonochromeDisplay) {
    kerbo_2::Program p = Computed("10", "24", true);
    const size_t first = Then("W" "W", [&] { kerbo_2::ShowDevelopments(p.Display, p.Results); });
    // The second key read belongs to half 2, whose numbers therefore begin at 12.
    const hl::Screen& s = hl::waits()[first + 1];
    EXPECT_EQ(s.mode, 3);
    EXPECT_EQ(s.text(2, 27, 30), Title2);
    std::map<int, int> expected;
    for (int i = 12; i <= 24; i += 2) expected[i] = 2;
    EXPECT_EQ(Numbers(s, 3, 22), expected);
    // the x axis ends 25 pixels past the drawing area's width
    EXPECT_TRUE(s.dot(static_cast<int>(pc::roundHalfEven(p.Display.BoxLeft + p.Display.BoxWidth + 25)),
                      static_cast<int>(pc::roundHalfEven(p.Display.BoxTop))));
}

TEST(PrintPictures, PrintedPicturesAreTheDrawnHalves) {
    for (bool mono : {false, true}) {
        kerbo_2::Program p = Computed("10", "24", mono);
        hl::clearPrinter();
        // The 5 chooses the printout in the menu and the x answers the printer prompt. The script
        // then ends at the menu, and p keeps the results needed to draw the pages again.
        Then("5" "x", [&] { kerbo_2::MainMenu(p); });
        std::vector<hl::Screen> pages;
        // The halves are drawn in the order in which they are printed, since the pages are
        // compared as a sequence.
        for (int16_t h : {1, 2})
            pages.push_back(bitimage::DrawnPage(static_cast<int>(p.Display.GraphicsMode), [&] {
                kerbo_2::DrawHalfForPrinter(p.Display, p.Results, p.Print, p.Yc == 0, h);
            }));
        EXPECT_TRUE(bitimage::PrintsPages(hl::printer(), pages)) << (mono ? "monochrome" : "colour");
    }
}

TEST(PrintPictures, MonochromePrinterSwitchedOnDuringTheFirstHalf) {
    // the printer message switches to text mode; the second half is still drawn and printed
    kerbo_2::Program p = Computed("10", "24", true);
    // The expected pages are drawn before the printer is made to fail, so the interruption cannot
    // affect them. The printer is cleared afterwards and holds just the output of the menu run.
    std::vector<hl::Screen> pages;
    for (int16_t h : {1, 2})
        pages.push_back(bitimage::DrawnPage(static_cast<int>(p.Display.GraphicsMode), [&] {
            kerbo_2::DrawHalfForPrinter(p.Display, p.Results, p.Print, p.Yc == 0, h);
        }));
    hl::clearPrinter();
    hl::failPrinterAfter(3000);
    hl::printerOnAtNextKey();
    // The blank is the key read by the printer message. It brings the printer back, and the
    // printout goes on from there.
    Then("5" "x" " ", [&] { kerbo_2::MainMenu(p); });
    EXPECT_EQ(hl::beeps(), 1);
    EXPECT_TRUE(bitimage::PrintsPages(hl::printer(), pages));
    EXPECT_EQ(hl::screen().mode, 0);
}

// A label is written in the cell of its pixel; one whose cell falls off the screen is left out,
// as the lines there are, in place of a run-time error that would end the picture.
TEST(Labels, CellOffTheScreenLeftOut) {
    // The cell is the pixel divided by the cell size, rounded down and counted from 1. In colour
    // 640 / 8 = 80 is the last column and 648 / 8 = 81 is off the screen, while 7.9 / 8 gives 0,
    // also off. On Hercules 347 / 13.5 gives row 25 and 351 / 13.5 gives 26.
    struct Case {
        bool mono;
        float x, y;  // the pixel, the label's offsets included
        int row, col;  // its cell, 0 when it is left out
    } cases[] = {
        // colour: cells of 8 x 8 pixels
        {false, 8, 8, 1, 1},
        {false, 640, 200, 25, 80},
        {false, 7.9f, 100, 0, 0},
        {false, 100, 7.9f, 0, 0},
        {false, 648, 100, 0, 0},
        {false, 100, 208, 0, 0},
        {false, -30, -30, 0, 0},
        // Hercules: cells of 9 x 13.5
        {true, 9, 13.5f, 1, 1},
        {true, 719, 347, 25, 79},
        {true, 8.9f, 100, 0, 0},
        {true, 729, 100, 0, 0},
        {true, 100, 351, 0, 0},
    };
    for (const auto& c : cases) {
        freshStart(c.mono);
        DisplayProfile d;
        // Must follow freshStart, which sets the kind of display, and precede the drawing, which
        // takes the graphics mode from d.
        InitDisplay(d);
        hl::Screen s;
        const int error = runErrorOf([&] {
            // The offsets 2 and 3 are taken off the position first, so that their sum with it is
            // again the pixel named in the case.
            s = bitimage::DrawnPage(static_cast<int>(d.GraphicsMode),
                                    [&] { kerbo_2::PrintLabel(d, c.x - 2, c.y - 3, 2, 3, "Q"); });
        });
        const std::string what = std::to_string(c.x) + ", " + std::to_string(c.y) + (c.mono ? ", mono" : "");
        EXPECT_EQ(error, 0) << what;
        int found = 0;
        // The whole screen is searched, so a label that was moved to an edge cell instead of being
        // left out would be found as well.
        for (int r = 1; r <= pc::Rows; ++r)
            for (int col = 1; col <= pc::Cols; ++col)
                if (s.at(r, col) == 'Q') {
                    ++found;
                    EXPECT_EQ(r, c.row) << what;
                    EXPECT_EQ(col, c.col) << what;
                }
        EXPECT_EQ(found, c.col ? 1 : 0) << what;
    }
}
