/*
 * Drives the main menu with scripted keys and checks the screens, printer bytes, beeps and program
 * start that result. runProgram resets the headless state, feeds the keys and returns when the
 * program ends or the keys run out; hl::waits() then holds the screen at each wait for a key,
 * hl::screen() the final one. Wait k is the screen before key k, counted from 0, so a test finds a
 * screen by adding up the keys sent before it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "bogan/bogan.h"
#include "bogan/tests/keys.h"
#include "randomkeys.h"
#include "tempfolder.h"
#include "testing.h"

using namespace bogan_test;
namespace hl = pc::headless;

namespace {

// Runs the program from its start with the given keys; the run ends where the keys run out.
hl::Result runProgram(const Bytes& keys, const std::function<void()>& setup = [] {}) {
    freshStart();
    hl::setDataFolder(KORVELIN_BIN_DIR);
    // Runs after the defaults are in place, so that a test's setup can replace the data folder
    // just set.
    setup();
    hl::keys(keys);
    return hl::run([] {
        static bogan::Program p;
        // The static object outlives the run, so it is overwritten with a new one; otherwise the
        // results of an earlier run would still be there and items 2 and 3 would not be refused.
        p = bogan::Program{};
        bogan::MainMenu(p);
    });
}

// A folder whose "Material.kal" opens but cannot be read.
std::string unreadableList(const TempFolder& folder) {
    MakeUnreadableFile(folder.path / "Material.kal");
    return folder.str();
}

// Looks only at the title and the prompt. The prompt fills columns 22 to 50 (29 characters), so a
// digit echoed in column 51 does not spoil the match.
bool showsMenu(const hl::Screen& s) {
    return s.text(2, 15, 50) == "Programm zur Berechnung der Abwicklungskoordinaten" &&
           s.text(17, 22, 29) == pc::cp("Bitte wählen Sie (1/2/3/4) : ");
}

// One key for the menu, ten Enters and the closing H make 12 keys, so w[12] is the first wait back
// at the menu.
const Bytes computePresets = "1" + presetsThroughOrderData() + "H";

TEST(MainMenu, Screen) {
    runProgram("");
    auto s = hl::screen();
    EXPECT_TRUE(showsMenu(s));
    EXPECT_EQ(s.text(3, 15, 43), pc::cp("     des Anfangssegments eines Rohrkrümmers"));
    EXPECT_EQ(s.text(4, 3, 75), Bytes(75, '_'));
    EXPECT_EQ(s.text(8, 22, 38), pc::cp("Neues Anfangssegment berechnen   ( 1 )"));
    EXPECT_EQ(s.text(10, 22, 38), pc::cp("Berechnungsergebnisse ansehen    ( 2 )"));
    EXPECT_EQ(s.text(12, 22, 38), pc::cp("Berechnungsergebnisse ausdrucken ( 3 )"));
    EXPECT_EQ(s.text(14, 22, 38), pc::cp("Programm beenden                 ( 4 )"));
    EXPECT_EQ(s.text(15, 21, 39), Bytes(39, '_'));
    EXPECT_EQ(s.at(1, 2), 222);
    EXPECT_EQ(s.cursorRow, 17);
    EXPECT_EQ(s.cursorCol, 51);
}

TEST(MainMenu, ResultsRefusedBeforeAComputation) {
    // 7 is no menu item and Up is no digit; both are echoed as 0.
    runProgram("237" + key::Up);
    const auto& w = hl::waits();
    for (size_t k = 1; k < w.size(); ++k) EXPECT_TRUE(showsMenu(w[k])) << k;
    EXPECT_EQ(w[1].text(17, 50, 3), " 2 ");
    EXPECT_EQ(w[2].text(17, 50, 3), " 3 ");
    EXPECT_EQ(w[3].text(17, 50, 3), " 0 ");
    EXPECT_EQ(hl::screen().text(17, 50, 3), " 0 ");
    EXPECT_TRUE(hl::printer().empty());
}

TEST(MainMenu, ComputeViewPrintLeave) {
    auto r = runProgram(computePresets + "2" + " " + "h" + "3" + "4");
    EXPECT_EQ(r.startedProgram, "lenkpult");
    const auto& w = hl::waits();
    // From here the keys are 2, blank, h, 3 and 4: w[at2 + 1] and w[at2 + 2] are result pages,
    // w[at2 + 3] is the menu again and w[at2 + 4] the menu after printing.
    size_t at2 = computePresets.size();
    EXPECT_TRUE(showsMenu(w[at2])) << "the menu after the computation";
    EXPECT_EQ(w[at2 + 1].text(16, 10, 37), pc::cp("Abwicklungslänge        U = 1011.6 mm"));
    EXPECT_EQ(w[at2 + 2].text(15, 24, 14), "X( 6)=  253 mm");
    EXPECT_TRUE(showsMenu(w[at2 + 3]));
    // after the printout only the prompt is written again: the echo stays behind it
    EXPECT_EQ(w[at2 + 4].text(17, 51, 1), "3");
    EXPECT_EQ(hl::printer().substr(0, 5), "\x1b@\x1b\x43\x47");
    EXPECT_NE(hl::printer().find("X( 6)=  253 mm      Y( 6)=    0 mm\r\n\f\r\n"), Bytes::npos);
}

TEST(MainMenu, MissingMenuProgramLeavesNoResults) {
    TempFolder empty;
    // The program folder is empty, so item 4 finds nothing to start. The menu comes back without
    // the computed results, which is why 2 and 3 are then refused.
    auto r = runProgram(computePresets + "4" + "2" + "3", [&] { hl::setProgramFolder(empty.str()); });
    EXPECT_TRUE(r.startedProgram.empty());
    EXPECT_EQ(hl::beeps(), 1);
    const auto& w = hl::waits();
    EXPECT_TRUE(showsMenu(w.back()));
    EXPECT_EQ(w.back().text(17, 50, 3), " 2 ");
    auto s = hl::screen();
    EXPECT_TRUE(showsMenu(s));
    EXPECT_EQ(s.text(17, 50, 3), " 3 ");
    EXPECT_TRUE(hl::printer().empty());
}

TEST(MainMenu, RunTimeErrorInsideTheFormLeavesNoResults) {
    // the material list cannot be read: the form ends in the run-error display
    TempFolder temp;
    auto r = runProgram("1" + Times(7, key::Enter) + "23" + "1", [&] { hl::setDataFolder(unreadableList(temp)); });
    EXPECT_EQ(hl::beeps(), 1);
    const auto& w = hl::waits();
    // The 1 and seven Enters are keys 0 to 7, so w[8] is the first wait after the failure.
    size_t at2 = 8;
    EXPECT_TRUE(showsMenu(w[at2]));
    EXPECT_TRUE(showsMenu(w[at2 + 1])) << "2 refused";
    EXPECT_TRUE(showsMenu(w[at2 + 2])) << "3 refused";
    EXPECT_TRUE(hl::printer().empty());
    // no clearing question: there is no accepted input
    EXPECT_EQ(hl::screen().text(2, 17, 46), "++++++++++ EINGABE DER SEGMENTDATEN ++++++++++");
}

TEST(MainMenu, EndInTheFormThenMainMenuClearsEverything) {
    // After the 12 preset keys, 1 raises the question, n opens the form, End and H return to the
    // menu, 2 and 3 are refused, and the last 1 opens the form with no question because nothing is
    // left to clear.
    auto r = runProgram(computePresets + "1" + "n" + key::End + "H" + "2" + "3" + "1");
    const auto& w = hl::waits();
    size_t at = computePresets.size();
    EXPECT_EQ(w[at + 1].text(12, 22, 34), pc::cp("Alte Systemdaten löschen (J/N) ? :"));
    EXPECT_TRUE(showsMenu(w[at + 4]));
    EXPECT_TRUE(showsMenu(w[at + 5]));
    EXPECT_TRUE(hl::printer().empty());
    EXPECT_EQ(hl::screen().text(2, 17, 46), "++++++++++ EINGABE DER SEGMENTDATEN ++++++++++");
}

TEST(MainMenu, ClearingQuestion) {
    // material 1 chosen, then a new computation: n keeps it, j clears it
    Bytes first = "1" + Times(7, key::Enter) + entry("1") + Times(2, key::Enter) + "H";
    struct Case {
        const char* answer;
        Bytes material;
    } cases[] = {{"n", "St 37-2    "}, {"N", "St 37-2    "}, {"j", "...        "}, {"J", "...        "}};
    for (const auto& c : cases) {
        // The x is no valid answer and must leave the question standing; the six Enters then pass
        // the segment fields to the order data, where row 6 shows the material.
        runProgram(first + "1" + "x" + c.answer + Times(6, key::Enter));
        auto s = hl::screen();
        EXPECT_EQ(s.text(6, 26, 11), c.material) << c.answer;
    }
}

// A printer that is off, or goes off during the listing: the message, then the menu; the
// results stay.
TEST(MainMenu, PrinterOff) {
    struct Case {
        const char* name;
        std::function<void()> fail;
        bool nothingSent;
    } cases[] = {{"off", [] { hl::setPrinterReady(false); }, true},
                 {"goes off", [] { hl::failPrinterAfter(300); }, false}};
    for (const auto& c : cases) {
        runProgram(computePresets + "3" + " " + "2", c.fail);
        SCOPED_TRACE(c.name);
        const auto& w = hl::waits();
        size_t at = computePresets.size();
        EXPECT_EQ(w[at + 1].text(11, 27, 27), "BITTE DRUCKER EINSCHALTEN !");
        EXPECT_TRUE(showsMenu(w[at + 2])) << "the menu is drawn again";
        EXPECT_EQ(hl::screen().text(2, 32, 17), "FERTIGUNGSANGABEN");
        EXPECT_EQ(hl::printer().empty(), c.nothingSent);
        EXPECT_EQ(hl::printer().find('\f'), Bytes::npos);
    }
}

// Extreme values that the forms accept give numbers, never inf or NaN.
TEST(MainMenu, ExtremeAcceptedInputs) {
    struct Case {
        const char *D, *R, *N, *alpha, *T, *s;
    } cases[] = {
        {"999999", "999999", "12", "70", "96", "20"},
        {".02", ".01", ".5", ".0001", "8", ".01"},
        {"20.1", "10.05", "1", "70", "8", "20"},
    };
    for (const auto& c : cases) {
        Bytes k = "1" + entry(c.D) + entry(c.R) + entry(c.N) + key::Enter + entry(c.alpha) + entry(c.T) +
                  Times(2, key::Enter) + entry(c.s) + key::Enter + "H" + "2" + Times(4, " ");
        runProgram(k);
        SCOPED_TRACE(c.D);
        const auto& w = hl::waits();
        ASSERT_GE(w.size(), 3u);
        // Without this flag the search for inf and NaN would also pass on a run that never reached
        // the results page.
        bool sawValues = false;
        for (const auto& s : w) {
            for (int row = 1; row <= 25; ++row) {
                std::string t = s.rowUtf8(row);
                EXPECT_EQ(t.find("inf"), std::string::npos) << row << ": " << t;
                EXPECT_EQ(t.find("NaN"), std::string::npos) << row << ": " << t;
            }
            sawValues = sawValues || s.text(11, 10, 15) == "Rohrdurchmesser";
        }
        EXPECT_TRUE(sawValues);
        EXPECT_EQ(hl::beeps(), 0);
    }
}

}  // namespace

TEST(RandomKeys, Survive) {
    EXPECT_TRUE(randomkeys::Survives(freshStart, [] {
        // Each call builds its own Program, so no input or result carries over between calls.
        auto p = std::make_unique<bogan::Program>();
        bogan::MainMenu(*p);
    }));
}
