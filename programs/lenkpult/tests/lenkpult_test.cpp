/*
 * Drives the menu on the headless machine and looks at what it leaves behind. A test resets the
 * machine, sets the date, program folder or keys it needs, and runs the menu until it returns,
 * starts a program or finds no more keys. It then checks the outcome, the beeps, the final screen
 * and the screens recorded at each wait for a key.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "headless.h"
#include "lenkpult/lenkpult.h"
#include "randomkeys.h"
#include "tempfolder.h"
#include "testing.h"

namespace hl = pc::headless;
namespace fs = std::filesystem;
using pc::Bytes;
namespace key = pc::key;

namespace {

const Bytes NotFound = pc::cp("AUFGERUFENES PROGRAMM NICHT GEFUNDEN !");
const Bytes ChangeDisk = pc::cp("***   BITTE DIE DISKETTE WECHSELN   ***");

hl::Result runMenu() {
    // Static, so the lambda can use it without a capture. Runs share the object, which does no
    // harm because the menu resets it at the start of each pass.
    static lenkpult::Program p;
    return hl::run([] { lenkpult::MainMenu(p); });
}

struct ProgramFolder : TempFolder {
    void addProgram(const fs::path& file) const {
        std::ofstream(file) << "#!/bin/sh\n";
        fs::permissions(file, fs::perms::owner_all);
    }
};

bool isMessage(const hl::Screen& s) {
    return s.text(11, 21, NotFound.size()) == NotFound && s.text(13, 21, ChangeDisk.size()) == ChangeDisk;
}

// Looks at the title and the top left corner, 218 being the same character as \xda, so both the
// frame and its title must be there.
bool isMenu(const hl::Screen& s) { return s.text(2, 32, 8) == "KORVELIN" && s.at(1, 1) == 218; }

}  // namespace

TEST(Menu, FrameTitleDateAndTexts) {
    hl::reset();
    hl::setToday({5, 3, 2027});
    auto r = runMenu();
    // No keys were queued, so the run ends at the menu's first wait and the screen shows the
    // untouched menu.
    EXPECT_TRUE(r.scriptExhausted);
    auto s = hl::screen();

    const Bytes rule(78, '\xc4');
    EXPECT_EQ(s.row(1), "\xda" + rule + "\xbf");
    EXPECT_EQ(s.row(3), "\xc3" + rule + "\xb4");
    EXPECT_EQ(s.row(22), "\xc3" + rule + "\xb4");
    EXPECT_EQ(s.row(24), "\xc0" + rule + "\xd9");
    // An empty bottom row, together with the rule in row 24, shows that printing the last frame
    // row did not scroll the screen.
    EXPECT_EQ(s.row(25), Bytes(80, ' '));
    // 179 is the vertical bar \xb3; the rows are samples from each part of the frame that has side
    // borders.
    for (int r2 : {2, 4, 12, 21, 23}) {
        EXPECT_EQ(s.at(r2, 1), 179) << r2;
        EXPECT_EQ(s.at(r2, 80), 179) << r2;
    }
    // Reads one column more on each side than the title needs, so a shifted or longer text would
    // show up.
    EXPECT_EQ(s.text(2, 31, 10), " KORVELIN ");
    EXPECT_EQ(s.text(23, 69, 11), " 05.03.2027");

    struct Text {
        int row, col;
        const char* utf8;
    } texts[] = {
        {4, 5, "Hauptprogramme:"},
        {6, 5, "ANSCHNITTE"},
        {7, 5, "----------"},
        {8, 5, "[ 1 ]  =  rund/rund"},
        {9, 5, "[ 2 ]  =  rund/konisch"},
        {10, 5, "[ 3 ]  =  konisch/konisch (rund)"},
        {11, 5, "[ 4 ]  =  mit Schuh  rund/rund"},
        {12, 5, "[ 5 ]  =  als Übergang rund/rechteckig"},
        {15, 5, "[ 6 ]  =  KONEN"},
        {16, 5, "[ 7 ]  =  KRÜMMERSEGMENTE"},
        {6, 46, "ÜBERGÄNGE"},
        {7, 46, "---------"},
        {8, 46, "[ 8 ]  =  rund/rechteckig"},
        {9, 46, "[ 9 ]  =  rechteckig/rechteckig"},
        {19, 46, "[ 10 ]  =  ENDE "},
    };
    for (auto t : texts) {
        // Converted before its length is taken, because the screen counts an umlaut as one cell
        // while UTF-8 needs two bytes for it.
        const Bytes want = pc::cp(t.utf8);
        EXPECT_EQ(s.text(t.row, t.col, want.size()), want) << t.utf8;
        EXPECT_EQ(s.at(t.row, t.col - 1), ' ') << t.utf8;
    }
    // the empty field sits inside the brackets, the cursor on its first place
    EXPECT_EQ(s.text(19, 5, 7), "[ .. ] ");
    EXPECT_EQ(s.cursorRow, 19);
    EXPECT_EQ(s.cursorCol, 7);
}

TEST(Menu, DateIsPaddedToTenCharacters) {
    struct Case {
        pc::Date date;
        const char* text;
    } cases[] = {{{1, 1, 2000}, "01.01.2000"}, {{31, 12, 1999}, "31.12.1999"}, {{9, 10, 2026}, "09.10.2026"}};
    for (auto c : cases) {
        hl::reset();
        hl::setToday(c.date);
        runMenu();
        // Columns 69 to 80 hold a blank, the ten characters of the date and the border. A day or
        // month without its leading zero would shift the rest.
        EXPECT_EQ(hl::screen().text(23, 69, 12), " " + Bytes(c.text) + "\xb3") << c.text;
    }
}

TEST(Menu, TextColoursFollowTheDisplay) {
    struct Case {
        bool mono;
        // The high half of the attribute is the background: 0x07 is light grey on black, 0x17
        // light grey on blue.
        uint8_t attr;
    } cases[] = {{true, 0x07}, {false, 0x17}};
    for (auto c : cases) {
        hl::reset(c.mono);
        runMenu();
        auto s = hl::screen();
        EXPECT_EQ(s.mode, 0);
        // The attributes lie row by row from 0, so row 2, column 32 of an 80-column screen is
        // element 80 + 31 = 111.
        EXPECT_EQ(s.attrs[(2 - 1) * pc::Cols + (32 - 1)], c.attr) << c.mono;
        EXPECT_EQ(s.attrs[(19 - 1) * pc::Cols + (46 - 1)], c.attr) << c.mono;
    }
}

TEST(Choice, StartsTheProgramOrEnds) {
    struct Case {
        Bytes keys;
        const char* started;  // nullptr: the menu ends
    } cases[] = {
        {"1" + key::Enter, "kerbo_1"},  {"2" + key::Enter, "kerbo_2"},  {"3" + key::Enter, "kerbo_3"},
        {"4" + key::Enter, "kerbo_4"},  {"5" + key::Enter, "kerbo_5"},  {"6" + key::Enter, "spitzo"},
        {"7" + key::Enter, "bogan"},    {"8" + key::Enter, "fugal_1"},  {"9" + key::Enter, "fugal_2"},
        {"10" + key::Enter, nullptr},   {"3" + key::End, "kerbo_3"},    {"7" + key::Down, "bogan"},
        {"10" + key::End, nullptr},     {".9" + key::Enter, "kerbo_1"}, {"+9" + key::Enter, "fugal_2"},
        {"1." + key::Enter, "kerbo_1"}, {"08" + key::Enter, "fugal_1"}, {".6" + key::Enter, "kerbo_1"},
    };
    for (const auto& c : cases) {
        hl::reset();
        hl::keys(c.keys);
        auto r = runMenu();
        EXPECT_FALSE(r.scriptExhausted) << c.keys;
        // Only choice 10 makes the menu function return; starting a program ends the run in
        // another way.
        EXPECT_EQ(r.returned, c.started == nullptr) << c.keys;
        EXPECT_EQ(r.startedProgram, c.started ? c.started : "") << c.keys;
        EXPECT_EQ(hl::beeps(), 0) << c.keys;
    }
}

TEST(Choice, RefusedValuesAskAgainWithAnEmptyField) {
    // The reasons differ: 0, -3, 11 and 99 are out of range, .4 and .5 are above 0 but round to 0,
    // and 5 and 10 are valid but left with Up.
    const Bytes refused[] = {
        "0" + key::Enter, "11" + key::Enter, "-3" + key::Enter, ".4" + key::Enter, ".5" + key::Enter, "99" + key::Enter,
        key::Enter,       "5" + key::Up,     "10" + key::Up,    "//" + key::Enter, "-" + key::End,    "-0" + key::Down,
    };
    for (const auto& keys : refused) {
        hl::reset();
        // The second try picks program 2, which none of the refused entries could start, so
        // reaching it proves that the first try was turned down.
        hl::keys(keys + "2" + key::Enter);
        auto r = runMenu();
        EXPECT_EQ(r.startedProgram, "kerbo_2") << keys;
        EXPECT_EQ(hl::beeps(), 0) << keys;
        // at the first key of the second try the field is open again and empty, the menu untouched
        const auto& w = hl::waits();
        // The script closes with 2 and Enter, so the wait before the 2 is the last but one. The
        // check also keeps the unsigned subtraction below from wrapping round.
        ASSERT_GE(w.size(), 2u);
        EXPECT_EQ(w[w.size() - 2].text(19, 7, 2), "..") << keys;
        EXPECT_TRUE(isMenu(w[w.size() - 2])) << keys;
    }
}

TEST(MissingProgram, MessageKeyThenMenuAgain) {
    ProgramFolder dir;
    hl::reset();
    hl::setProgramFolder(dir.path.string());
    // The x only answers the message; it must not turn up in the field of the new menu. The 10
    // then ends the run normally.
    hl::keys("5" + key::Enter + "x" + "10" + key::Enter);
    auto r = runMenu();
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(r.startedProgram, "");
    EXPECT_EQ(hl::beeps(), 1);

    const auto& w = hl::waits();
    ASSERT_EQ(w.size(), 6u);  // 5, Enter, the key at the message, 1, 0, Enter
    const auto& msg = w[2];
    EXPECT_TRUE(isMessage(msg));
    // Blank sample rows around the message show that the menu was cleared first.
    for (int row : {1, 2, 10, 12, 14, 19, 24}) EXPECT_EQ(msg.row(row), Bytes(80, ' ')) << row;
    EXPECT_TRUE(isMenu(w[3]));
    EXPECT_EQ(w[3].text(19, 7, 2), "..");
    EXPECT_FALSE(isMessage(w[3]));
}

TEST(MissingProgram, MessageStaysUntilAKey) {
    ProgramFolder dir;
    // This one runs on the monochrome display. With no key left after Enter, the run must stop at
    // the message instead of going back to the menu.
    hl::reset(true);
    hl::setProgramFolder(dir.path.string());
    hl::keys("1" + key::Enter);
    auto r = runMenu();
    EXPECT_TRUE(r.scriptExhausted);
    EXPECT_EQ(hl::beeps(), 1);
    EXPECT_TRUE(isMessage(hl::screen()));
}

TEST(MissingProgram, EveryChoiceWithoutItsFile) {
    ProgramFolder dir;
    for (int choice = 1; choice <= 9; ++choice) {
        hl::reset();
        hl::setProgramFolder(dir.path.string());
        // The blank answers the message and is the last key. The last recorded wait is therefore
        // the one at the message, while the final screen is already the new menu.
        hl::keys(std::to_string(choice) + key::Enter + " ");
        runMenu();
        EXPECT_EQ(hl::beeps(), 1) << choice;
        EXPECT_TRUE(isMessage(hl::waits().back())) << choice;
        EXPECT_TRUE(isMenu(hl::screen())) << choice;
    }
}

// Program files are looked up by their plain name in the program folder only.
TEST(MissingProgram, OnlyTheProgramFolderCounts) {
    ProgramFolder dir;
    const fs::path programs = dir.path / "programs";
    fs::create_directory(programs);
    dir.addProgram(dir.path / "kerbo_1");  // beside the folder, not in it
    // Written without the execute right, so this file is in the proper folder and still does not
    // count as a program.
    std::ofstream(programs / "kerbo_2") << "not runnable\n";

    struct Case {
        Bytes keys;
        const char* started;
    } cases[] = {{"1" + key::Enter, ""}, {"2" + key::Enter, ""}, {"3" + key::Enter, "kerbo_3"}};
    dir.addProgram(programs / "kerbo_3");
    for (const auto& c : cases) {
        hl::reset();
        hl::setProgramFolder(programs.string());
        hl::keys(c.keys);
        auto r = runMenu();
        EXPECT_EQ(r.startedProgram, c.started) << c.keys;
        EXPECT_EQ(hl::beeps(), *c.started ? 0 : 1) << c.keys;
    }
}

TEST(MissingProgram, NamesThatAreNoPlainProgramNamesAreBadFileNames) {
    ProgramFolder dir;
    const fs::path programs = dir.path / "programs";
    fs::create_directory(programs);
    dir.addProgram(programs / "kerbo_1");
    // The parent folder gets a runnable file as well, so ../kerbo_1 would lead to a real program.
    // The refusal must come from the form of the name and not from a failed search.
    dir.addProgram(dir.path / "kerbo_1");
    hl::reset();
    hl::setProgramFolder(programs.string());
    const char* names[] = {"../kerbo_1", "programs/kerbo_1", "/bin/sh", "kerbo_1;sh",  "$(kerbo_1)",
                           "kerbo 1",    "kerbo_1 x",        "..",      "kerbo_1.e.x", "kerbo_1\n"};
    for (const char* name : names) {
        // Stays 0 when no error is raised, so a name that is accepted fails the comparison too.
        int number = 0;
        try {
            pc::runProgram(name);
        } catch (const pc::RunError& e) {
            number = e.number;
        }
        EXPECT_EQ(number, pc::ErrBadFileName) << name;
    }
}

TEST(RunError, OnlyMissingFilesShowTheMessage) {
    struct Case {
        int number;
        // True for 53, file not found, and 64, bad file name. The other errors only beep.
        bool message;
    } cases[] = {{53, true}, {64, true}, {5, false}, {6, false}, {11, false}, {25, false}};
    for (auto c : cases) {
        hl::reset();
        // A marker that tells whether the screen was cleared: it disappears with the message and
        // stays for the other errors.
        pc::printAt(5, 5, "menu");
        // The key is there for the message to read. The other errors must leave it alone, which
        // the count of waits shows.
        hl::keys("k");
        auto r = hl::run([&] { lenkpult::OnRunError(c.number); });
        EXPECT_TRUE(r.returned) << c.number;
        EXPECT_EQ(hl::beeps(), 1) << c.number;
        EXPECT_EQ(hl::waits().size(), c.message ? 1u : 0u) << c.number;
        EXPECT_EQ(isMessage(hl::screen()), c.message) << c.number;
        EXPECT_EQ(hl::screen().text(5, 5, 4) == "menu", !c.message) << c.number;
    }
}

TEST(RandomKeys, Survive) {
    EXPECT_TRUE(randomkeys::Survives(freshStart,
                                     [] {
                                         // A new object for each call, so no state is carried over
                                         // from an earlier one.
                                         auto p = std::make_unique<lenkpult::Program>();
                                         lenkpult::MainMenu(*p);
                                     },
                                     {.choices = "0123456789", .answers = "JN"}));
}
