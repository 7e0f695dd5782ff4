/*
 * Drives the run-time error display and the guarded library statements on the headless machine,
 * then reads back the screen, beeps, pauses and key waits. A device fault must hold until a key
 * comes, while other errors pause once and return. Tests start from freshStart, which also removes
 * the library handler, so a test that needs the handler installs it afterwards.
 */
#include "testing.h"

namespace {

// The diagonal puts dots on a graphics page, so that a message shown without clearing leaves some
// behind. Mode 0 is text and gets none.
void showIn(int mode, int error) {
    pc::screenMode(mode);
    if (mode != 0) pc::line(0, 0, 100, 100);
    ShowRunError(error);
}

}  // namespace

TEST(ShowRunError, PrinterMessageInTextModeWaitsForAKey) {
    for (bool mono : {true, false}) {
        freshStart(mono);
        DisplayProfile p;
        InitDisplay(p);
        hl::keys("x");
        // The fault is raised in graphics, mode 3 or else 2, so the mode 0 expected below proves a
        // switch back to text.
        auto r = hl::run([&] { showIn(p.GraphicsMode == 3 ? 3 : 2, pc::ErrDeviceFault); });
        EXPECT_TRUE(r.returned) << mono;
        auto s = hl::screen();
        EXPECT_EQ(s.mode, 0) << mono;
        // 26 blanks, 27 characters and 27 blanks make up the full 80 columns, so a leftover
        // anywhere on the row fails.
        EXPECT_EQ(s.rowUtf8(11), std::string(26, ' ') + "BITTE DRUCKER EINSCHALTEN !" + std::string(27, ' ')) << mono;
        // Attributes lie row by row from zero: row 11, column 27 is index 10 * 80 + 26, the B of
        // BITTE.
        EXPECT_EQ(s.attrs[10 * 80 + 26], mono ? 0x07 : 0x17) << mono;
        EXPECT_EQ(hl::beeps(), 1) << mono;
        EXPECT_EQ(hl::pauses(), 0) << mono;
        EXPECT_EQ(hl::waits().size(), 1u) << mono;
    }
    freshStart();
    auto r = hl::run([] { ShowRunError(pc::ErrDeviceFault); });
    EXPECT_TRUE(r.scriptExhausted);  // no time-out
}

TEST(ShowRunError, OtherErrorsShowTheNumberForAPause) {
    struct Case {
        int mode, error;
        const char* shown;
    } cases[] = {{2, 5, "Fehler =  5"}, {0, 53, "Fehler =  53"}, {3, 11, "Fehler =  11"}};
    for (auto& c : cases) {
        freshStart();
        pc::screenMode(0);
        // Looked for again at the end: the old text must be gone from the corner.
        pc::printAt(1, 1, "alt");
        auto r = hl::run([&] { showIn(c.mode, c.error); });
        EXPECT_TRUE(r.returned) << c.error;
        auto s = hl::screen();
        EXPECT_EQ(s.mode, c.mode) << c.error;
        // the cleared page holds nothing but the message text on row 12
        int outside = 0;
        // Text rows are 8 dots high on a 200-line page and 14 otherwise, so index 11 covers y 88
        // to 95 or 154 to 167.
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                if (s.dot(x, y) && y / (s.height == 200 ? 8 : 14) != 11) ++outside;
        EXPECT_EQ(outside, 0) << c.error;
        // Reads one character more than the message, which must be blank: 12 for the 11 of "Fehler
        // =  5".
        EXPECT_EQ(s.text(12, 35, static_cast<int>(std::string(c.shown).size()) + 1), std::string(c.shown) + " ")
            << c.error;
        EXPECT_EQ(s.text(1, 1, 3), "   ") << c.error;
        EXPECT_EQ(hl::beeps(), 1) << c.error;
        EXPECT_EQ(hl::pauses(), 1) << c.error;
        EXPECT_TRUE(hl::waits().empty()) << c.error;
    }
}

TEST(LibraryStatement, BeforeAnyPictureErrorsGoToTheCaller) {
    freshStart();
    int ran = 0;
    int error = runErrorOf([&] { LibraryStatement([&] { ++ran, pc::raise(pc::ErrDivisionByZero); }); });
    EXPECT_EQ(error, pc::ErrDivisionByZero);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(hl::beeps(), 0);
}

TEST(LibraryStatement, InstalledHandlerShowsAndGoesOn) {
    freshStart();
    InstallLibraryHandler();
    int first = 0, second = 0;
    auto r = hl::run([&] {
        LibraryStatement([&] { ++first, pc::raise(pc::ErrIllegalCall); });
        LibraryStatement([&] { ++second; });
    });
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(first, 1);  // not repeated
    EXPECT_EQ(second, 1);
    EXPECT_EQ(hl::screen().text(12, 35, 11), "Fehler =  5");
}

TEST(LibraryStatement, PrinterOutputIsSentAgainAfterTheKey) {
    freshStart();
    InstallLibraryHandler();
    hl::setPrinterReady(false);
    // The one key both answers the message and turns the printer on, so the repeat succeeds: one
    // beep, and "abc" is printed once.
    hl::printerOnAtNextKey();
    hl::keys(" ");
    auto r = hl::run([] {
        LibraryStatement([] { pc::lprint("abc"); });
        LibraryStatement([] { pc::lprint("def"); });
    });
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(hl::printer(), "abcdef");
    EXPECT_EQ(hl::beeps(), 1);

    // as long as the printer stays off, every key brings the message back
    freshStart();
    InstallLibraryHandler();
    hl::setPrinterReady(false);
    // Two keys give three beeps: the first try and both repeats fail, and the third message finds
    // no key left.
    hl::keys("  ");
    r = hl::run([] { LibraryStatement([] { pc::lprint("abc"); }); });
    EXPECT_TRUE(r.scriptExhausted);
    EXPECT_EQ(hl::beeps(), 3);
    EXPECT_EQ(hl::printer(), "");
}

TEST(LibraryStatement, ARepeatThatFailsOtherwiseIsPassedOver) {
    freshStart();
    InstallLibraryHandler();
    int tries = 0;
    // One key is enough: it answers the device fault, and the illegal call of the second try is
    // shown without waiting or a third try.
    hl::keys(" ");
    auto r =
        hl::run([&] { LibraryStatement([&] { pc::raise(++tries == 1 ? pc::ErrDeviceFault : pc::ErrIllegalCall); }); });
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(tries, 2);
    EXPECT_EQ(hl::beeps(), 2);
}
