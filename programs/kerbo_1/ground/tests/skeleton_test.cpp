/*
 * Checks the menu, question, list and key-wait routines of the ground skeleton on a headless
 * console. A case resets the console, queues its keys if it has some, runs the routine inside
 * hl::run and compares the screen, the snapshots taken at key waits and the result of the run with
 * its table entry. The console state is shared between cases, hence the reset before each run.
 * Checks for clearing or for keeping a picture rest on the x pattern from FillScreen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "headless.h"
#include "kerbo_1/ground/skeleton.h"
#include "tempfolder.h"

namespace hl = pc::headless;
using pc::Bytes;

namespace {

// Old text in every cell of rows 1 to 23, so that a screen that is not cleared shows it.
void FillScreen() {
    for (int r = 1; r <= 23; ++r) pc::printAt(r, 1, Bytes(80, 'x'));
}

// Fills the screen inside the run, after the reset and before the body, so that the body meets old
// text. Screen and waits stay readable until the next reset.
hl::Result RunOnKeys(const Bytes& keys, const std::function<void()>& body) {
    hl::reset();
    hl::keys(keys);
    return hl::run([&] {
        FillScreen();
        body();
    });
}

// The rule lies directly below the last entry: six entries from row 7 take rows 7, 9 and so on up
// to 17, and the rule is on 18.
TEST(Skeleton, MenuEntriesOnEverySecondRowAndNothingElse) {
    struct Case {
        int entries, firstRow, ruleRow;
    } cases[] = {{6, 7, 18}, {4, 8, 15}, {1, 7, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        std::vector<Bytes> entries;
        for (int k = 1; k <= c.entries; ++k) entries.push_back("Entry " + std::to_string(k));
        hl::reset();
        hl::run([&] {
            FillScreen();
            ground::DrawMainMenu("Title one", "Title two", entries, c.firstRow, c.ruleRow);
        });
        auto s = hl::screen();
        EXPECT_EQ(s.at(1, 2), 222);
        EXPECT_EQ(s.at(24, 78), 221);
        EXPECT_EQ(s.text(2, 3, 21), Bytes(12, ' ') + "Title one");
        EXPECT_EQ(s.text(3, 15, 9), "Title two");
        EXPECT_EQ(s.text(4, 2, 77), "\xde" + Bytes(75, '_') + "\xdd");
        for (int row = 5; row <= 23; ++row) {
            // Number of the entry due on this row: with firstRow 7, row 11 gives (11 - 7) / 2 + 1
            // = 3. Row 5 gives 0, which is why the test row >= firstRow is needed below.
            const int k = (row - c.firstRow) / 2 + 1;
            Bytes expected = Bytes(76, ' ');
            // The string begins at screen column 3, so offset 18 is column 21 for the rule and
            // offset 19 is column 22 for an entry.
            if (row == c.ruleRow) expected.replace(18, 39, Bytes(39, '_'));
            else if (row >= c.firstRow && (row - c.firstRow) % 2 == 0 && k <= c.entries)
                expected.replace(19, 7, "Entry " + std::to_string(k));
            // Stops at column 77, because column 78 holds the right edge of the frame.
            EXPECT_EQ(s.text(row, 3, 75), expected.substr(0, 75)) << row;
        }
    }
}

// The choice is the 1-based place of the key in the key list, and 0 for a key not in it. Keys must
// be compared whole, or the two-byte scan code case would pass for a 1.
TEST(Skeleton, MenuChoiceIsThePlaceOfTheKeyEchoedAsANumber) {
    const Bytes four = pc::cp("Bitte wählen Sie (1/2/3/4) : ");
    const Bytes six = pc::cp("Bitte wählen Sie (1/2/3/4/5/6) :");
    struct Case {
        const Bytes& prompt;
        const char* keys;
        int echoCol;
        Bytes key;
        int choice;
    } cases[] = {
        {four, "1234", 50, "1", 1},
        {four, "1234", 50, "4", 4},
        {four, "1234", 50, "5", 0},
        {six, "123456", 54, "6", 6},
        {six, "123456", 54, "0", 0},
        {six, "123456", 54, "x", 0},
        {six, "123456", 54, pc::key::Up, 0},
        {six, "123456", 54, Bytes("\0" "1", 2), 0},  // Alt+N: a scan code that reads as a digit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        int choice = -1;
        hl::reset();
        hl::keys(c.key);
        hl::run([&] { choice = ground::ReadMenuChoice(17, c.prompt, c.keys, c.echoCol); });
        EXPECT_EQ(choice, c.choice);
        ASSERT_EQ(hl::waits().size(), 1u);
        EXPECT_EQ(hl::waits()[0].cursorRow, 17);
        EXPECT_EQ(hl::waits()[0].cursorCol, 22 + static_cast<int>(c.prompt.size()));
        auto s = hl::screen();
        // the key itself is not echoed, only the number, which may overwrite the prompt's last blank
        Bytes row = Bytes(21, ' ') + c.prompt;
        // Cuts or pads the row to the column before the echo. The four-key prompt is 29 long and
        // ends in column 50, where its echo begins, so its last blank goes; the six-key prompt
        // ends in column 53 and stays whole.
        row.resize(c.echoCol - 1, ' ');
        row += " " + std::to_string(c.choice) + " ";
        row.resize(80, ' ');
        EXPECT_EQ(s.row(17), row);
        EXPECT_EQ(s.cursorRow, 18);
        EXPECT_EQ(s.cursorCol, 1);
    }
}

// The last case puts three other keys before the j: they must neither answer nor end the question.
TEST(Skeleton, ClearingQuestionTakesOnlyItsKeys) {
    struct Case {
        Bytes keys;
        bool clear;
    } cases[] = {{"j", true}, {"J", true}, {"n", false}, {"N", false}, {"x1" + pc::key::Up + "j", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Starts as the opposite of the expected answer, so the check fails if the body never
        // assigns it.
        bool clear = !c.clear;
        auto r = RunOnKeys(c.keys, [&] { clear = ground::AskClearSystemData(); });
        EXPECT_TRUE(r.returned);
        EXPECT_EQ(clear, c.clear);
        const auto& w = hl::waits().front();
        EXPECT_EQ(w.at(1, 2), 222);
        // The whole row of 80: frame edges in columns 2 and 78, the question from column 22.
        EXPECT_EQ(w.row(12), Bytes(1, ' ') + "\xde" + Bytes(19, ' ') + pc::cp("Alte Systemdaten löschen (J/N) ? :") +
                                 Bytes(22, ' ') + "\xdd" + Bytes(2, ' '));
        EXPECT_EQ(w.text(5, 3, 75), Bytes(75, ' '));
    }
}

// Only K, k, H and h answer; any other key, cursor keys too, is dropped without echo.
TEST(Skeleton, CorrectionQuestionTakesOnlyItsKeys) {
    struct Case {
        Bytes keys;
        bool mainMenu;
        Bytes echo;
    } cases[] = {{"H", true, "H"},
                 {"h", true, "h"},
                 {"K", false, "K"},
                 {"k", false, "k"},
                 {"x2" + pc::key::Up + "j" + pc::key::Enter + "h", true, "h"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        bool mainMenu = !c.mainMenu;
        auto r = RunOnKeys(c.keys, [&] { mainMenu = ground::AskMainMenuOrCorrect(); });
        EXPECT_TRUE(r.returned);
        EXPECT_EQ(mainMenu, c.mainMenu);
        auto s = hl::screen();
        EXPECT_EQ(s.text(25, 1, 44), "   (K)orrigieren, (H)auptmenue [ K/H ] : " + c.echo + "  ");
        EXPECT_EQ(s.text(23, 1, 80), Bytes(80, 'x'));  // the form stays in view
    }
}

// A page ends with its line on row 20; the key prompt follows only when lines are left over.
TEST(Skeleton, ListInPagesBreaksAfterRow20) {
    struct Case {
        int last, firstRow;
        std::vector<int> firstOfPage;  // the line at the top of each page
    } cases[] = {
        {12, 8, {0}}, {13, 8, {0, 13}}, {24, 8, {0, 13}}, {96, 8, {0, 13, 26, 39, 52, 65, 78, 91}},
        {6, 9, {0}},  {11, 9, {0}},     {12, 9, {0, 12}}, {24, 9, {0, 12, 24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        std::vector<int> firstOfPage;
        bool pageStarted = false;
        int lastRow = 0;
        // One key for each page break and none for the last page, so a list of one page gets no
        // key.
        auto r = RunOnKeys(Bytes(c.firstOfPage.size() - 1, ' '), [&] {
            ground::ListInPages(
                c.last, c.firstRow, [&] { pageStarted = true; },
                [&](int i, int row) {
                    // The page hook only sets the flag; the first line drawn after it is noted as
                    // the top of the page.
                    if (pageStarted) firstOfPage.push_back(i);
                    pageStarted = false;
                    lastRow = row;
                });
        });
        EXPECT_TRUE(r.returned);
        EXPECT_EQ(firstOfPage, c.firstOfPage);
        EXPECT_EQ(lastRow, c.firstRow + c.last - c.firstOfPage.back());
        EXPECT_EQ(hl::waits().size(), c.firstOfPage.size() - 1);
        for (const auto& w : hl::waits()) EXPECT_EQ(w.text(23, 30, 21), pc::cp("Bitte Taste drücken !"));
    }
}

// Each takes exactly one key; the printer prompt has a screen of its own, the view keeps its picture.
TEST(Skeleton, KeyWaitsTakeOneKey) {
    struct Case {
        const char* name;
        void (*wait)();
        int row, col;
        Bytes text;
        bool cleared;
    } cases[] = {
        {"printer", ground::AskPrinterOn, 12, 22, " **** Drucker einschalten ****", true},
        {"view", ground::WaitForViewKey, 24, 30, "Bitte Taste druecken !", false},
        {"page", ground::WaitForPageKey, 23, 30, pc::cp("Bitte Taste drücken !"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = RunOnKeys(pc::key::Down, c.wait);
        EXPECT_TRUE(r.returned);
        ASSERT_EQ(hl::waits().size(), 1u);
        const auto& w = hl::waits()[0];
        EXPECT_EQ(w.text(c.row, c.col, static_cast<int>(c.text.size())), c.text);
        EXPECT_EQ(w.text(5, 3, 75), c.cleared ? Bytes(75, ' ') : Bytes(75, 'x'));
        EXPECT_EQ(w.at(1, 2), c.cleared ? 222 : 'x');
    }
}

// A program that cannot be started: the set-up runs, then the error goes on; one that can: no set-up.
TEST(Skeleton, StartProgramSetsUpOnlyWhenItFails) {
    TempFolder empty;
    struct Case {
        // Only tells the two cases apart; the path used comes from the TempFolder.
        const char* folder;
        int error;
        int setUps;
        const char* started;
    } cases[] = {{"", 0, 0, "lenkpult"}, {"empty", 53, 1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        int error = 0, setUps = 0;
        hl::reset();
        hl::setProgramFolder(*c.folder ? empty.str() : "");
        auto r = hl::run([&] {
            try {
                ground::StartProgramOrSetUp("lenkpult", [&] { ++setUps; });
            } catch (const pc::RunError& e) {
                error = e.number;
            }
        });
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(setUps, c.setUps);
        EXPECT_EQ(r.startedProgram, c.started);
    }
}

// Each key is one round of the menu; "e" raises error 11 in it, "s" makes the start-up raise error 5.
TEST(Skeleton, MainMenuFrameStartsOnceAndGoesOnAfterRunErrors) {
    struct Case {
        Bytes keys;
        int rounds;
        std::vector<int> errors;
    } cases[] = {
        {"abc", 4, {}},              // the fourth round finds no key: the run ends
        {"aea", 4, {11}},
        {"ee", 3, {11, 11}},
        {"sa", 2, {5}},              // a failed start-up is not repeated
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        int startUps = 0, rounds = 0;
        std::vector<int> errors;
        hl::reset();
        hl::keys(c.keys);
        auto r = hl::run([&] {
            ground::RunMainMenu(
                [&] {
                    ++startUps;
                    // The start-up takes the s itself, so for "sa" the first round gets the a and
                    // the second finds no key: two rounds.
                    if (c.keys[0] == 's') {
                        pc::waitKey();
                        pc::raise(pc::ErrIllegalCall);
                    }
                },
                [&] {
                    // Counted before the wait, so the round that finds no key is included: "abc"
                    // gives 4.
                    ++rounds;
                    if (pc::waitKey() == "e") pc::raise(pc::ErrDivisionByZero);
                },
                [&](int number) { errors.push_back(number); });
        });
        // RunMainMenu does not return after an error; only running out of keys ends these runs.
        EXPECT_TRUE(r.scriptExhausted);
        EXPECT_EQ(startUps, 1);
        EXPECT_EQ(rounds, c.rounds);
        EXPECT_EQ(errors, c.errors);
    }
}

}  // namespace
