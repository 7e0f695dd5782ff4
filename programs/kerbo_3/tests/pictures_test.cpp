/*
 * Checks the drawn halves on the screen and on the printer. Computed or AlikeAtZero supplies a
 * finished Program, Then feeds keys to the routine under test, and the recorded waits or the
 * printer bytes are compared with what is expected. Whether one or two pictures are due depends on
 * EqualHalves, so both kinds of input run through the print tests.
 */
#include <gtest/gtest.h>

#include "bitimage.h"
#include "kerbo_3/tests/fixture.h"

using namespace kerbo_3_test;
using pc::Bytes;

namespace {

const Bytes Title1 = "  Stutzenabwicklung 1. Haelfte", Title2 = "  Stutzenabwicklung 2. Haelfte";
const Bytes Note = "Abwicklung 1. Haelfte = Abwicklung 2. Haelfte";

// Goes on one byte after each hit, so overlapping hits count too: "aa" is found twice in "aaa".
size_t Occurrences(const Bytes& out, const Bytes& what) {
    size_t n = 0;
    for (size_t at = out.find(what); at != Bytes::npos; at = out.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(Viewer, MenuChoiceTwoPagesThroughBothHalves) {
    kerbo_3::Program p = Computed();
    const size_t first = Then("2" "W" "W", [&] { kerbo_3::MainMenu(p); });
    const auto& w = hl::waits();
    // One wait for each key: the menu reads the 2, each half then reads a W, and the second W
    // leads back to text mode.
    ASSERT_EQ(w.size() - first, 3u);
    EXPECT_EQ(w[first + 1].mode, 2);
    EXPECT_EQ(w[first + 1].text(2, 27, 30), Title1);
    EXPECT_EQ(w[first + 2].text(2, 27, 30), Title2);
    EXPECT_GT(w[first + 2].dotCount(), 500);
    EXPECT_EQ(hl::screen().mode, 0);
}

TEST(PrintPictures, OneHalfWhenTheHalvesCountAsEqual) {
    // the start of a colour picture dump
    const Bytes picture = "\x1b" "A\x08\r\n";
    struct Case {
        const char* what;
        Typed t;
        size_t pictures;
    } cases[] = {
        {"presets", {}, 2},
        {"small end's centre at y = 0, halves differing", AtZero, 2},
        {"small end's centre at y = 0, halves alike", AtZero, 1},
    };
    for (const auto& c : cases) {
        // AlikeAtZero takes no input, so the t of the last case is not used; its count of 1
        // selects the helper.
        kerbo_3::Program p = c.pictures == 1 ? AlikeAtZero() : Computed(c.t);
        ASSERT_EQ(p.ResultsReady, "99") << c.what;
        hl::clearPrinter();
        const size_t first = Then("x", [&] { kerbo_3::PrintPictures(p); });
        const hl::Screen& prompt = hl::waits()[first];
        EXPECT_NE(prompt.mode, 0) << c.what;
        EXPECT_EQ(prompt.text(12, 22, 30), " **** Drucker einschalten ****") << c.what;
        const Bytes& out = hl::printer();
        EXPECT_EQ(out.substr(0, 2 + picture.size()), "\x1b@" + picture) << c.what;
        // Every picture opens with the same bytes, so counting them counts the pictures.
        EXPECT_EQ(Occurrences(out, picture), c.pictures) << c.what;
        EXPECT_EQ(out.substr(out.size() - 2), "\x1b@") << c.what;
        EXPECT_EQ(hl::screen().mode, 0) << c.what;
    }
}

TEST(PrintPictures, TheSinglePictureCarriesTheNote) {
    kerbo_3::Program p = AlikeAtZero();
    // The drawing routine is called directly here, so the test sets the graphics mode itself.
    pc::screenMode(2);
    kerbo_2::DrawHalfForPrinter(p.Display, p.Results, p.Print, kerbo_3::EqualHalves(p), 1);
    const auto s = hl::screen();
    EXPECT_EQ(s.text(23, 12, 45), Note);
    // The caption is 49 characters long and the sheet size follows it without a gap.
    EXPECT_EQ(s.text(24, 12, 49 + static_cast<int>(p.Results.Sheet1.size())),
              "Fuer den Zuschnitt notwendige Blechtafelgroesse :" + p.Results.Sheet1);
    // the presets do not count as equal halves
    kerbo_3::Program q = Computed();
    pc::screenMode(2);
    kerbo_2::DrawHalfForPrinter(q.Display, q.Results, q.Print, kerbo_3::EqualHalves(q), 1);
    // 45 blanks, the length of the note, so no part of it may remain.
    EXPECT_EQ(hl::screen().text(23, 12, 45), Bytes(45, ' '));
}

TEST(PrintPictures, PrintedPicturesAreTheDrawnHalves) {
    struct Case {
        const char* what;
        bool mono, alike;
    } cases[] = {
        {"colour, two halves", false, false}, {"monochrome, two halves", true, false}, {"one half", false, true}};
    for (const auto& c : cases) {
        kerbo_3::Program p = c.alike ? AlikeAtZero() : Computed({}, c.mono);
        hl::clearPrinter();
        Then("x", [&] { kerbo_3::PrintPictures(p); });
        std::vector<hl::Screen> pages;
        // Draws the expected pages again with the routine called directly; their number must match
        // too, one for equal halves and otherwise two.
        for (int16_t h = 1; h <= (c.alike ? 1 : 2); ++h)
            pages.push_back(bitimage::DrawnPage(static_cast<int>(p.Display.GraphicsMode), [&] {
                kerbo_2::DrawHalfForPrinter(p.Display, p.Results, p.Print, kerbo_3::EqualHalves(p), h);
            }));
        EXPECT_TRUE(bitimage::PrintsPages(hl::printer(), pages)) << c.what;
    }
}
