/*
 * Drives the PC's screen, keyboard, graphics page, printer and file calls through the headless
 * machine and compares what they leave behind. The machine's state is shared by these calls, so
 * each test or table case starts from hl::reset() and then sets the keys, printer state or folders
 * it needs. Code that reads keys runs inside hl::run, which ends it when the scripted keys run
 * out; the screen, the printer output and the snapshots taken at each wait are looked at
 * afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include <functional>

#include "headless.h"
#include "machine.h"
#include "tempfolder.h"

namespace hl = pc::headless;
using pc::Bytes;

TEST(Screen, PrintWrapsAndScrolls) {
    hl::reset();
    hl::run([] {
        pc::locate(25, 79);
        // a and b fill columns 79 and 80 of row 25; c needs a new row, so the screen scrolls and
        // ab moves up to row 24.
        pc::print("abc");
    });
    auto s = hl::screen();
    EXPECT_EQ(s.text(24, 79, 2), "ab");
    EXPECT_EQ(s.text(25, 1, 1), "c");
}

TEST(Screen, ColumnEightyWrapsOnlyWhenMoreFollows) {
    const Bytes row(80, 'x');
    struct Case {
        const char* what;
        std::function<void()> print;
        int markRow;   // where the mark printed at (1, 1) beforehand stands after the prints
        int nextRow;   // where the next character printed lands
        int nextCol;
    } cases[] = {
        {"the last cell of row 25", [] { pc::printAt(25, 80, "x"); }, 1, 25, 1},
        {"a full row 25", [&] { pc::printAt(25, 1, row); }, 1, 25, 1},
        {"a full row 24 and its line end", [&] { pc::locate(24, 1), pc::printLine(row); }, 1, 25, 1},
        {"a full row and its line end", [&] { pc::locate(3, 1), pc::printLine(row); }, 1, 4, 1},
        {"a line end on row 25", [] { pc::locate(25, 1), pc::printLine("x"); }, 0, 25, 1},
        {"locate after column 80", [] { pc::printAt(25, 80, "x"), pc::locate(25, 80); }, 1, 25, 80},
    };
    for (auto& c : cases) {
        hl::reset();
        pc::printAt(1, 1, "M");
        hl::run(c.print);
        // Looked at before N is printed: after a full row 25 the wrap is still pending, and N
        // itself scrolls M off row 1. A full row 24 with its line end goes down one row, to 25; a
        // second step would already have scrolled M away here.
        EXPECT_EQ(hl::screen().at(1, 1), c.markRow == 1 ? 'M' : ' ') << c.what;
        pc::print("N");
        EXPECT_EQ(hl::screen().at(c.nextRow, c.nextCol), 'N') << c.what;
    }
}

TEST(Screen, PrintingNothingWhereTheCursorStandsIsNoChange) {
    // a key prompt prints what it polled, mostly nothing, at its echo place: no redraw each poll
    hl::reset();
    pc::printAt(12, 58, "x");
    pc::printAt(12, 58, "");
    // The empty print above moved the cursor from column 59 back to 58, which may count as a
    // change, so the number is taken after it.
    const long seq = pc::detail::m().seq;
    for (int poll = 0; poll < 3; ++poll) pc::printAt(12, 58, "");
    EXPECT_EQ(pc::detail::m().seq, seq);
    pc::printAt(12, 58, "y");
    EXPECT_GT(pc::detail::m().seq, seq);
    EXPECT_EQ(hl::screen().cursorCol, 59);
    pc::locate(12, 58);
    EXPECT_EQ(hl::screen().cursorCol, 58);
}

TEST(Keyboard, LineInputBackspaceAtColumnEighty) {
    hl::reset();
    hl::keys("ab" + pc::key::Backspace + "c" + pc::key::Enter);
    Bytes text;
    hl::run([&] {
        pc::locate(5, 78);
        text = pc::lineInput("?");
    });
    EXPECT_EQ(text, "ac");
    // Snapshot 3 is the wait for c, after a, b and Backspace: b stood in column 80 and has to be
    // wiped there, with the cursor not yet gone on to row 6.
    EXPECT_EQ(hl::waits().at(3).text(5, 78, 3), "?a ");
    EXPECT_EQ(hl::screen().text(5, 78, 3), "?ac");
    EXPECT_EQ(hl::screen().text(6, 1, 1), " ");
}

TEST(Screen, LocateOutsideIsError5) {
    hl::reset();
    try {
        pc::locate(26, 1);
        FAIL();
    } catch (const pc::RunError& e) {
        EXPECT_EQ(e.number, 5);
    }
}

TEST(Keyboard, TwoCharacterKeysArriveWhole) {
    hl::reset();
    hl::keys(pc::key::Up + "a");
    Bytes first, second;
    auto r = hl::run([&] {
        first = pc::waitKey();
        second = pc::waitKey();
        // The script is empty by now, so this wait ends the run and sets scriptExhausted; a
        // leftover half of the two-character Up would be returned instead.
        pc::waitKey();
    });
    EXPECT_EQ(first, pc::key::Up);
    EXPECT_EQ(second, "a");
    EXPECT_TRUE(r.scriptExhausted);
}

TEST(Keyboard, PollEndsWhenTheScriptRunsOut) {
    hl::reset();
    auto r = hl::run([] {
        // The loop has no way out of its own: a poll on the empty script has to end the run, or
        // the test would hang.
        for (;;) pc::inkey();
    });
    EXPECT_TRUE(r.scriptExhausted);
}

TEST(Graphics, HerculesPageInterleaving) {
    hl::reset(true);
    pc::screenMode(3);
    pc::pset(719, 0);
    pc::pset(0, 1);
    pc::pset(8, 347);
    EXPECT_EQ(pc::hercByte(89), 0x01);
    EXPECT_EQ(pc::hercByte(0x2000), 0x80);
    EXPECT_EQ(pc::hercByte(0x6000 + 90 * 86 + 1), 0x80);
}

TEST(Printer, NotReadyIsError25AndNothingIsSent) {
    hl::reset();
    hl::setPrinterReady(false);
    EXPECT_THROW(pc::lprint("x"), pc::RunError);
    EXPECT_TRUE(hl::printer().empty());
    hl::setPrinterReady(true);
    pc::lprintLine("ok");
    EXPECT_EQ(hl::printer(), "ok\r\n");
}

// Off after a number of bytes, on again at the first key read after it went off: the keys read
// before it went off do not switch it on.
TEST(Printer, OffOnceThenOnAtTheNextKey) {
    hl::reset();
    hl::failPrinterOnceAfter(3);
    hl::keys("abc");
    std::vector<int> errors;
    hl::run([&] {
        for (int i = 0; i < 3; ++i) {
            pc::waitKey();
            for (int j = 0; j < 2; ++j) {
                try {
                    pc::lprint("xy");
                    errors.push_back(0);
                } catch (const pc::RunError& e) {
                    errors.push_back(e.number);
                }
            }
        }
    });
    // The first xy makes two bytes; the second would pass the limit of three, so it fails whole
    // and leaves no single x behind. Reading b switches the printer on, and the four prints after
    // it succeed: five times xy in all.
    EXPECT_EQ(errors, (std::vector<int>{0, 25, 0, 0, 0, 0}));
    EXPECT_EQ(hl::printer(), "xyxyxyxyxy");
}

TEST(Printer, LineWidthBreaksLongLines) {
    hl::reset();
    pc::lprint(Bytes(85, 'x'));
    EXPECT_EQ(hl::printer(), Bytes(80, 'x') + "\r\n" + Bytes(5, 'x'));
    hl::clearPrinter();
    pc::lprintLine();
    // 255 switches the breaking off instead of setting it at column 255: the 300 characters come
    // out in one run.
    pc::lprintWidth(255);
    pc::lprint(Bytes(300, 'y'));
    EXPECT_EQ(hl::printer(), "\r\n" + Bytes(300, 'y'));
}

TEST(Dos, ProgramNamesAreChecked) {
    hl::reset();
    // runProgram leaves by an exception even when it succeeds. 0 stands for a start under the
    // expected name, -1 for a start under another, -2 for a plain return, and other values are
    // error numbers.
    auto number = [](const Bytes& name) {
        try {
            pc::runProgram(name);
        } catch (const pc::RunError& e) {
            return e.number;
        } catch (const pc::ProgramEnd& e) {
            return e.startedProgram == "lenkpult" ? 0 : -1;
        }
        return -2;
    };
    EXPECT_EQ(number("lenkpult"), 0);
    EXPECT_EQ(number("LENKPULT.EXE"), 0);
    EXPECT_EQ(number("../etc/x"), 64);
    EXPECT_EQ(number("a;rm -rf"), 64);
    EXPECT_EQ(number(""), 64);
    hl::setProgramFolder("/nonexistent-folder");
    // The name passes the check, so the error is now the missing program (53) and not the bad name
    // (64).
    EXPECT_EQ(number("lenkpult"), 53);
}

TEST(Dos, RecordFilesReadZerosPastTheEnd) {
    hl::reset();
    hl::setDataFolder(KORVELIN_SOURCE_DIR "/data");
    auto f = pc::openRecords("Material.kal", 24);
    EXPECT_EQ(pc::recordCount(f), 15);
    EXPECT_EQ(pc::getRecord(f, 1).substr(0, 2), " 1");
    // Records count from 1, so 16 is the first one past the 15 in the file; it reads as 24 zero
    // bytes and raises no error.
    EXPECT_EQ(pc::getRecord(f, 16), Bytes(24, '\0'));
    pc::closeRecords(f);
    EXPECT_THROW(pc::openRecords("Missing.kal", 24), pc::RunError);
}

TEST(Dos, RecordFilesAreRegularFilesOnly) {
    // Something of the name in the working folder that is no file does not hide the file
    // beside the programs; without that one the file is not found.
    struct Case {
        const char* what;
        bool programFile;
        int records;  // -1: not found
    } cases[] = {
        {"a folder of the name, the file beside the programs", true, 15},
        {"a folder of the name, nothing beside the programs", false, -1},
    };
    for (const auto& c : cases) {
        TempFolder work, none;
        std::filesystem::create_directory(work.path / "Material.kal");
        hl::reset();
        hl::setDataFolder(work.str());
        hl::setProgramFolder(c.programFile ? KORVELIN_SOURCE_DIR "/data" : none.str());
        // Stays -1 when openRecords throws, so the comparison at the end also catches an error in
        // the case that should find the file.
        int records = -1;
        try {
            auto f = pc::openRecords("Material.kal", 24);
            records = static_cast<int>(pc::recordCount(f));
            EXPECT_EQ(pc::getRecord(f, 1).substr(0, 2), " 1") << c.what;
            pc::closeRecords(f);
        } catch (const pc::RunError& e) {
            EXPECT_EQ(e.number, pc::ErrFileNotFound) << c.what;
        }
        EXPECT_EQ(records, c.records) << c.what;
    }
}
