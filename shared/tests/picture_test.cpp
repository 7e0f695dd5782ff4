/*
 * These tests draw a known picture on the headless machine, run PrintScreenPicture and compare the
 * bytes the printer received. For the monochrome display the expected stream is built
 * independently by bitLine and monoStream; for the colour display it is whatever pc::printScreen
 * sends for the same picture. Later tests stop the printer part-way and ask for the same stream
 * and picture as an undisturbed run. The machine's state is shared, so a drawing step that starts
 * with freshStart comes before any printer or key set-up.
 */
#include <initializer_list>
#include <utility>
#include <vector>

#include "testing.h"

namespace {

using Dot = std::pair<int, int>;

// Starts from freshStart, so the printer capture is new and the library handler is not installed
// when the caller prints.
void drawMono(std::initializer_list<Dot> dots) {
    freshStart(true);
    DisplayProfile p;
    InitDisplay(p);
    pc::screenMode(3);
    for (auto [x, y] : dots) pc::pset(static_cast<float>(x), static_cast<float>(y));
}

// The bytes of one monochrome printout whose 90 lines are given.
Bytes monoStream(const std::vector<Bytes>& lines) {
    // The literal is split before A because A is a hex digit and would otherwise be read as part
    // of the escape \x1b. The two set-up lines are 4 and 5 bytes long, 9 together.
    Bytes all = "\x1bO\r\n\x1b" "A\x08\r\n";
    for (const auto& l : lines) all += l;
    return all + "\x1b@\r\n\x1b@\r\n";
}

Bytes bitLine(const Bytes& data) {
    // The length 3 is given because the command contains a NUL, at which a plain C string would
    // end. The data count follows, low byte first.
    Bytes head("\x1b*\0", 3);
    head += static_cast<char>(data.size() % 256);
    head += static_cast<char>(data.size() / 256);
    return head + data + "\r\n";
}

const Bytes LineEnd = "\r\n";

}  // namespace

TEST(PrintScreenPicture, MonochromeDumpByteStream) {
    struct Case {
        const char* what;
        std::initializer_list<Dot> dots;
        size_t line;  // which of the 90 lines carries data
        // In the third case x = 712, 714 and 715 set bits 0, 2 and 3, which makes 0Dh, a carriage
        // return. A zero byte is expected in its place, and the line still counts one data byte.
        Bytes data;
    } cases[] = {
        {"dot at the right end of the top row", {{719, 0}}, 0, Bytes(1, '\x80')},
        {"dot at the left of the last byte", {{712, 0}}, 0, Bytes(1, '\x01')},
        {"screen byte B0h would be a carriage return", {{712, 0}, {714, 0}, {715, 0}}, 0, Bytes(1, '\0')},
        {"a dot in the bottom row", {{719, 347}}, 0, Bytes(347, '\0') + "\x80"},
        {"a dot at the left edge", {{0, 5}}, 89, Bytes(5, '\0') + "\x01"},
        {"the rows of the four banks", {{15, 1}, {15, 2}, {8, 3}, {15, 4}}, 88, Bytes("\0\x80\x80\x01\x80", 5)},
    };
    for (auto& c : cases) {
        drawMono(c.dots);
        auto r = hl::run([] { PrintScreenPicture(); });
        EXPECT_TRUE(r.returned) << c.what;
        // A line without dots is a bare line end with no graphics command, so 89 of the 90 stay as
        // they are here.
        std::vector<Bytes> lines(90, LineEnd);
        lines[c.line] = bitLine(c.data);
        EXPECT_EQ(hl::printer(), monoStream(lines)) << c.what;
    }
}

TEST(PrintScreenPicture, EmptyScreenGivesNinetyLineEnds) {
    drawMono({});
    hl::run([] { PrintScreenPicture(); });
    EXPECT_EQ(hl::printer(), monoStream(std::vector<Bytes>(90, LineEnd)));
}

TEST(PrintScreenPicture, BottomRowDotMakesAFullLengthLine) {
    drawMono({{719, 347}});
    hl::run([] { PrintScreenPicture(); });
    const Bytes first = hl::printer().substr(9, 5 + 348 + 2);  // behind the two set-up lines
    EXPECT_EQ(first.substr(0, 5), Bytes("\x1b*\0\x5c\x01", 5));  // n1 = 92, n2 = 1
    EXPECT_EQ(first.substr(5 + 347), Bytes("\x80\r\n"));
}

TEST(PrintScreenPicture, LeavesThePictureAndInstallsTheLibraryHandler) {
    drawMono({});
    pc::line(10, 10, 700, 300);
    const auto before = hl::screen();
    // Makes sure the handler comes from the print below and is not left over from an earlier test.
    EXPECT_FALSE(LibraryHandlerInstalled());
    hl::run([] { PrintScreenPicture(); });
    auto after = hl::screen();
    EXPECT_EQ(after.mode, 3);
    EXPECT_EQ(after.pixels, before.pixels);
    EXPECT_TRUE(LibraryHandlerInstalled());
    ClearSharedBlock();  // clearing the program data leaves the run time's handler in place
    EXPECT_TRUE(LibraryHandlerInstalled());
}

TEST(PrintScreenPicture, ColourDisplayUsesThePrintScreenService) {
    freshStart(false);
    DisplayProfile p;
    InitDisplay(p);
    pc::screenMode(2);
    pc::line(0, 0, 639, 199);
    hl::run([] { pc::printScreen(); });
    const Bytes service = hl::printer();
    // Without this the second dump would be appended to the first and the comparison would fail.
    hl::clearPrinter();
    hl::run([] { PrintScreenPicture(); });
    EXPECT_EQ(hl::printer(), service);
    EXPECT_TRUE(LibraryHandlerInstalled());
}

TEST(PrintScreenPicture, PrinterSwitchedOnMidwayStillGetsTheWholePicture) {
    auto draw = [] {
        drawMono({{719, 0}, {0, 347}});
        pc::box(20, 20, 700, 330);
        pc::line(20, 20, 700, 330);
    };
    draw();
    hl::run([] { PrintScreenPicture(); });
    const Bytes whole = hl::printer();
    const auto picture = hl::screen().pixels;
    // In the stream, 0 lies before the first byte, 2 inside the first set-up line and 9 right
    // behind both. With 5 bytes left, the first of the two closing lines still lacks its line
    // feed.
    for (long after : {0L, 2L, 9L, 600L, 5000L, static_cast<long>(whole.size()) - 5}) {
        // Draws first because freshStart inside it resets the machine; the failure and the key are
        // set up afterwards.
        draw();
        hl::failPrinterAfter(after);
        hl::printerOnAtNextKey();
        hl::keys(" ");
        auto r = hl::run([] { PrintScreenPicture(); });
        EXPECT_TRUE(r.returned) << after;
        // The capture must equal one undisturbed run, so nothing sent before the stop may be
        // missing or appear twice.
        EXPECT_EQ(hl::printer(), whole) << after;
        EXPECT_EQ(hl::beeps(), 1) << after;
        // the printer message switched to text; the picture is back for what is drawn next
        EXPECT_EQ(hl::screen().mode, 3) << after;
        EXPECT_EQ(hl::screen().pixels, picture) << after;
    }
}

TEST(PrintScreenPicture, AfterwardsErrorsInTheLibraryStayInIt) {
    drawMono({});
    hl::run([] { PrintScreenPicture(); });
    pc::screenMode(0);
    hl::keys("5" + pc::key::Enter);
    Bytes text;
    float value = 0;
    int16_t nav = 2;
    // Starts at -1 so that the 0 expected below can only come from runErrorOf having returned
    // without catching an error.
    int error = -1;
    auto r = hl::run([&] { error = runErrorOf([&] { EditField(" ", 4, text, value, 26, 10, NumericField, nav); }); });
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(text, " 5");
    EXPECT_EQ(nav, 3);
    EXPECT_GT(hl::beeps(), 0);
}

TEST(PrintScreenPicture, ColourPictureIsPrintedAgainAfterThePrinterMessage) {
    auto draw = [] {
        freshStart(false);
        DisplayProfile p;
        InitDisplay(p);
        pc::screenMode(2);
        pc::box(2, 2, 637, 197);
        pc::line(2, 2, 637, 197);
    };
    draw();
    hl::run([] { PrintScreenPicture(); });
    const Bytes whole = hl::printer();
    const auto picture = hl::screen().pixels;
    draw();
    // Here the printer is off from the start, and the single key both answers the message and
    // switches it on.
    hl::setPrinterReady(false);
    hl::printerOnAtNextKey();
    hl::keys(" ");
    auto r = hl::run([] { PrintScreenPicture(); });
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(hl::printer(), whole);
    EXPECT_EQ(hl::screen().mode, 2);
    EXPECT_EQ(hl::screen().pixels, picture);
}
