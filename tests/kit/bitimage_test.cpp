/*
 * Checks the reader of printer bytes from both sides: a page printed by pc::printScreen must match
 * its drawing, and changed pages, cut output or hand-built sequences must be refused with the
 * expected reason. Page leaves its drawing on the screen, so pc::printScreen has to follow before
 * anything else is drawn.
 */
#include "bitimage.h"

#include <gtest/gtest.h>

#include "headless.h"
#include "pc.h"

namespace hl = pc::headless;
using pc::Bytes;

namespace {

// A page with dots in the corners, on a diagonal and in a byte that reads as CR.
hl::Screen Page(int mode) {
    return bitimage::DrawnPage(mode, [] {
        const int w = pc::graphicsWidth(), h = pc::graphicsHeight();
        for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) pc::pset(x, y);
        pc::line(10, 5, 200, 150);
        // Bits 0, 2 and 3 give 1 + 4 + 8 = 13, the code of CR. PrintedByte expects 0 there, so the
        // page matches although these three dots are missing from the paper.
        pc::pset(8 * 20 + 0, 40), pc::pset(8 * 20 + 2, 40), pc::pset(8 * 20 + 3, 40);  // 0x0D once turned
        pc::printAt(20, 30, "Text");
    });
}

Bytes Line(const Bytes& data) {
    // The length is given because the literal holds a zero byte, which would otherwise end it. The
    // count follows low byte first: 300 data bytes give 44, then 1.
    Bytes l("\x1b*\0", 3);
    l += static_cast<char>(data.size() % 256);
    l += static_cast<char>(data.size() / 256);
    return l + data + "\r\n";
}

}  // namespace

TEST(BitImage, PrintScreenReadsBackAsThePage) {
    for (int mode : {2, 3}) {
        hl::reset(mode == 3);
        const hl::Screen page = Page(mode);
        pc::printScreen();
        EXPECT_TRUE(bitimage::PrintsPages(hl::printer(), {page})) << "mode " << mode;
        const auto d = bitimage::Decode(hl::printer());
        ASSERT_EQ(d.pictures.size(), 1u);
        EXPECT_TRUE(d.pictures[0].dot(0, 0));
        EXPECT_TRUE(d.pictures[0].dot(page.width - 1, page.height - 1));
        EXPECT_FALSE(d.pictures[0].dot(1, 0));
    }
}

TEST(BitImage, PrintedPagesThatAreNotTheDrawnOnes) {
    hl::reset();
    const hl::Screen page = Page(2);
    pc::printScreen();
    const Bytes printed = hl::printer();
    hl::Screen moved = page;
    // Pixels lie row by row, so this sets dot (300, 100), which Page leaves empty. Exactly one dot
    // then differs.
    moved.pixels[static_cast<size_t>(100) * moved.width + 300] = 1;
    hl::Screen text = page;
    text.pixels.clear();
    text.width = text.height = 0;
    Bytes tooWide = "\x1b" "A\x08\r\n";
    // The framing is whole and only the count is wrong: 640 dots make 80 byte columns.
    for (int i = 0; i < 81; ++i) tooWide += "\r\n";
    tooWide += "\x1b@\r\n";
    // Dropping the last four bytes takes away ESC @ CR LF but leaves the escapes before it whole,
    // so that complaint comes from Decode, after SequenceError has passed.
    struct Case {
        const char* what;
        Bytes out;
        std::vector<hl::Screen> pages;
        const char* says;
    } cases[] = {
        {"one dot more drawn", printed, {moved}, "1 dots differ from the page, first (300, 100) drawn, not printed"},
        {"a second page drawn", printed, {page, page}, "1 pictures printed, 2 pages drawn"},
        {"text mode", printed, {text}, "the page is in text mode"},
        {"picture cut", printed.substr(0, printed.size() / 2), {page}, "cut off"},
        {"picture not closed", printed.substr(0, printed.size() - 4), {page}, "picture not closed in picture 1"},
        {"a byte column too many", tooWide, {page}, "81 lines for a page of 80 byte columns"},
    };
    for (const auto& c : cases) {
        auto r = bitimage::PrintsPages(c.out, c.pages);
        EXPECT_FALSE(r) << c.what;
        EXPECT_NE(std::string(r.message()).find(c.says), std::string::npos) << c.what << ": " << r.message();
    }
}

TEST(BitImage, LineThatRunsOnPastItsLastDot) {
    hl::reset();
    const hl::Screen page = bitimage::DrawnPage(2, [] { pc::pset(0, 0); });
    Bytes out = "\x1b" "A\x08\r\n";
    // The rightmost column is printed first, so 79 empty lines come before byte column 0, which
    // holds the only dot.
    for (int c = 79; c > 0; --c) out += "\r\n";
    // The second byte adds a row without dots. The picture still shows the same dots, so only the
    // check on the line's length can refuse it.
    out += Line(Bytes("\x01\0", 2));
    out += "\x1b@\r\n";
    auto r = bitimage::PrintsPages(out, {page});
    EXPECT_FALSE(r);
    EXPECT_NE(std::string(r.message()).find("runs on past its last dot"), std::string::npos) << r.message();
}

TEST(BitImage, SequenceErrors) {
    // Literals are split where a hex digit such as A or C follows \x1b, or it would be read as
    // part of the escape. The data "ab\x1b*" shows that the scan steps over picture bytes by their
    // count and does not take an ESC among them for a command.
    struct Case {
        Bytes out;
        const char* says;  // "" when sound
    } cases[] = {
        {"\x1b@Text\r\n\x0c\r\n", ""},
        {"\x1b@\x1b" "C\x47" "\x1bO\r\n\x1b" "A\x08\r\n" + Line("ab\x1b*") + "\r\n\x1b@\r\n", ""},
        {"Text\x1b", "escape cut off at byte 4"},
        {"\x1b" "C", "ESC C without its value at byte 0"},
        {Bytes("\x1b" "A\0", 3), "ESC A with 0 at byte 0"},
        {"\x1bQ", "unknown escape ESC 0x51 at byte 0"},
        {Bytes("\x1b*\x01\x01\0x\r\n", 8), "bit-image mode 0x01 at byte 0"},
        {Bytes("\x1b*\0\0\0\r\n", 7), "empty bit-image line at byte 0"},
        {Bytes("\x1b*\0\x03\0xyzab", 10), "bit-image line of 3 bytes not ended by CR LF at byte 0"},
        {Bytes("\x1b*\0\x05\0xy\r\n", 9), "bit-image line of 5 bytes cut off at byte 0"},
        {Bytes("\x1b*\0\x05", 4), "bit-image head cut off at byte 0"},
    };
    for (const auto& c : cases) EXPECT_EQ(bitimage::SequenceError(c.out), c.says) << testing::PrintToString(c.out);
}
