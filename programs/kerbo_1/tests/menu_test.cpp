/*
 * Plays whole sessions through MainMenu and checks the menu screen, the choices it refuses and the
 * state it leaves in Program. Two texts carry that state: ResultsReady is "99" after a computation
 * and empty when the views are refused, InputState is "77" at start-up and after End. RunProgram
 * starts on a fresh machine, whereas GoOn keeps the machine as the last run left it. Failures are
 * provoked through the data and program folders.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "headless.h"
#include "kerbo_1/ground/programbody.h"
#include "kerbo_1/kerbo_1.h"
#include "kerbo_1/tests/fixture.h"
#include "randomkeys.h"
#include "tempfolder.h"
#include "testing.h"

namespace key = pc::key;
using namespace kerbo_1_test;
using pc::Bytes;

namespace {

// Compares only fixed texts and frame corners, not the echoed choice at row 20, column 54, which
// callers check themselves.
void ExpectMenu(const hl::Screen& s) {
    EXPECT_EQ(s.mode, 0);
    EXPECT_EQ(s.at(1, 2), 222);
    EXPECT_EQ(s.at(24, 78), 221);
    EXPECT_EQ(s.text(2, 15, 45), pc::cp("    Programm zur Berechnung der Zuschnittmaße"));
    EXPECT_EQ(s.text(3, 15, 41), pc::cp("         für einen  'ANSCHNITT rund/rund'"));
    EXPECT_EQ(s.text(4, 3, 76), Bytes(75, '_') + "\xdd");
    const char* entries[] = {
        "Neuen Anschnitt berechnen        ( 1 )", "Abwicklungsgrafiken betrachten   ( 2 )",
        "Berechnungsergebnisse ansehen    ( 3 )", "Abwicklungsgrafiken ausdrucken   ( 4 )",
        "Berechnungsergebnisse ausdrucken ( 5 )", "Programm beenden                 ( 6 )",
    };
    // Entries stand on every second row, 7 to 17.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(s.text(2 * k + 5, 21, 39), " " + Bytes(entries[k - 1])) << k;
    EXPECT_EQ(s.text(18, 20, 41), " " + Bytes(39, '_') + " ");
    EXPECT_EQ(s.text(20, 22, 32), pc::cp("Bitte wählen Sie (1/2/3/4/5/6) :"));
}

}  // namespace

TEST(Menu, BannerThenFramedMenu) {
    kerbo_1::Program p;
    auto r = RunProgram(p, "");
    EXPECT_TRUE(r.scriptExhausted);
    EXPECT_EQ(hl::pauses(), 1);  // the banner's pause before the menu
    ExpectMenu(hl::screen());
    EXPECT_EQ(p.InputState, "77");
    EXPECT_FLOAT_EQ(p.PI, 3.14159f);
}

TEST(Menu, ViewsAndPrintoutsRefusedBeforeAComputation) {
    kerbo_1::Program p;
    // The 7 is no valid choice: its wait shows the echo of the 5, and afterwards the echo field
    // reads 0.
    RunProgram(p, "2345" "7");
    const auto& w = hl::waits();
    ASSERT_EQ(w.size(), 5u);
    for (size_t k = 1; k < w.size(); ++k) {
        ExpectMenu(w[k]);
        EXPECT_EQ(w[k].text(20, 54, 3), " " + Bytes(1, "2345"[k - 1]) + " ") << k;
    }
    auto s = hl::screen();
    EXPECT_EQ(s.text(20, 54, 3), " 0 ");
    EXPECT_EQ(s.cursorRow, 20);  // the prompt written again
    EXPECT_TRUE(hl::printer().empty());
}

TEST(Menu, SixClearsEverythingAndStartsTheProgramMenu) {
    kerbo_1::Program p;
    auto r = RunProgram(p, ComputePresets + "6");
    EXPECT_EQ(r.startedProgram, "lenkpult");
    EXPECT_EQ(p.ResultsReady, "");
    EXPECT_EQ(p.InputState, "");
    // The clearing shows here, as the computation had left D1 at 299.
    EXPECT_EQ(p.D1, 0);
    EXPECT_EQ(p.SheetSize, "");
    EXPECT_EQ(DisplayColors.ColorFlag, 0);
}

TEST(Menu, MissingProgramMenuShowsTheErrorAndTheProgramGoesOn) {
    kerbo_1::Program p;
    // The program folder is changed after freshStart and before the run, so RunProgram, which does
    // both in one call, cannot serve.
    freshStart();
    hl::setDataFolder(KORVELIN_BIN_DIR);
    TempFolder empty;
    hl::setProgramFolder(empty.str());
    // 6 clears the data before the other program starts; when that start fails, the start-up
    // values have to be set again for the menu to go on.
    hl::keys(ComputePresets + "6" + "2");
    auto r = hl::run([&] { kerbo_1::MainMenu(p); });
    EXPECT_TRUE(r.scriptExhausted);
    EXPECT_EQ(r.startedProgram, "");
    EXPECT_EQ(hl::beeps(), 1);
    EXPECT_EQ(hl::pauses(), 2);  // the banner's, then the error display's
    // the start-up values are back, the old results gone
    EXPECT_FLOAT_EQ(p.PI, 3.14159f);
    EXPECT_EQ(p.InputState, "77");
    EXPECT_EQ(p.ResultsReady, "");
    EXPECT_FLOAT_EQ(p.Display.BoxWidth, 450);
    EXPECT_EQ(DisplayColors.ColorFlag, 1);
    EXPECT_EQ(DisplayColors.ForeColor, 7);
    ExpectMenu(hl::screen());
    EXPECT_EQ(hl::screen().text(20, 54, 3), " 2 ");  // refused: no results any more
    // and a new computation works
    auto again = GoOn(p, ComputePresets);
    EXPECT_TRUE(again.scriptExhausted);
    EXPECT_EQ(p.ResultsReady, "99");
    EXPECT_EQ(p.SheetSize, " 939* 400");
}

TEST(Menu, ClearingQuestionOnlyAfterACompletedInput) {
    kerbo_1::Program p;
    RunProgram(p, "1" + key::End + "1");
    // End left the form: no question at the next choice 1
    EXPECT_EQ(hl::screen().text(2, 18, 45), "++++++++++ EINGABE DER SYSTEMDATEN ++++++++++");

    // A completed input puts the question in front of the form; the script stops there unanswered.
    RunProgram(p, ComputePresets + "1");
    auto s = hl::screen();
    EXPECT_EQ(s.text(12, 22, 34), pc::cp("Alte Systemdaten löschen (J/N) ? :"));
    EXPECT_EQ(s.at(1, 2), 222);
    EXPECT_EQ(p.ResultsReady, "");  // withdrawn as soon as choice 1 starts
}

TEST(Menu, NoAndEndRefusesTheViewsAgain) {
    kerbo_1::Program p;
    // Answering n leads to the form, but End there still leaves no results, so the 2 is refused.
    RunProgram(p, ComputePresets + "1" + "n" + key::End + "2");
    EXPECT_EQ(p.InputState, "77");
    EXPECT_EQ(p.ResultsReady, "");
    auto s = hl::screen();
    ExpectMenu(s);
    EXPECT_EQ(s.text(20, 54, 3), " 2 ");
}

TEST(Menu, YesClearsMaterialAndResults) {
    kerbo_1::Program p;
    // material 3 from the list, then a second choice 1 with "j"
    RunProgram(p, "1" + Times(7, Enter) + "3" + Enter + Enter + Enter + "H" + "1" "j" + key::End);
    // The last wait is the one for End, the one before it for j, still showing the question.
    EXPECT_EQ(hl::waits()[hl::waits().size() - 2].text(12, 22, 34), pc::cp("Alte Systemdaten löschen (J/N) ? :"));
    EXPECT_EQ(p.Material, "");
    EXPECT_EQ(p.SheetSize, "");
    EXPECT_EQ(p.U2, 0);
    EXPECT_FLOAT_EQ(p.PI, 3.14159f);
    EXPECT_FLOAT_EQ(p.Display.BoxWidth, 450);
    EXPECT_EQ(p.InputState, "77");
}

TEST(Menu, RunTimeErrorInTheFormWithdrawsTheResults) {
    kerbo_1::Program p;
    RunProgram(p, ComputePresets);
    ASSERT_EQ(p.ResultsReady, "99");
    // a material list that cannot be read: the material choice fails
    TempFolder temp;
    const std::string folder = temp.str();
    MakeUnreadableFile(folder + "/Material.kal");
    hl::setDataFolder(folder);
    // The seventh Enter leaves the order number and brings up the material choice, which fails;
    // the 2 then goes to the menu.
    GoOn(p, "1" + Times(7, Enter) + "2");
    EXPECT_EQ(hl::beeps(), 1);
    EXPECT_EQ(p.ResultsReady, "");
    auto s = hl::screen();
    ExpectMenu(s);
    EXPECT_EQ(s.text(20, 54, 3), " 2 ");  // refused
}

TEST(Menu, ViewShowsThePictureInItsFrameUntilAKey) {
    kerbo_1::Program p;
    RunProgram(p, ComputePresets + "2" "x");
    const auto& w = hl::waits();
    const auto& pic = w.back();  // the key that ends the view
    EXPECT_EQ(pic.mode, 2);
    // Dots on two opposite corners and the upper edge show that the frame was drawn along with the
    // picture.
    EXPECT_TRUE(pic.dot(2, 2));
    EXPECT_TRUE(pic.dot(638, 198));
    EXPECT_TRUE(pic.dot(320, 2));
    EXPECT_EQ(pic.text(24, 30, 22), "Bitte Taste druecken !");
    EXPECT_EQ(pic.text(3, 24, 30), "Abwicklung des Anschlussrohres");
    auto s = hl::screen();
    ExpectMenu(s);
}

TEST(Menu, RunErrorDisplayShowsTheNumber) {
    hl::reset();
    // OnRunError is called directly, without a failing program; 53 is ErrFileNotFound.
    hl::run([&] { ground::OnRunError(pc::ErrFileNotFound); });
    EXPECT_EQ(hl::screen().text(12, 35, 13), "Fehler =  53 ");
    EXPECT_EQ(hl::beeps(), 1);
}

TEST(RandomKeys, Survive) {
    EXPECT_TRUE(randomkeys::Survives(freshStart, [] {
        // Fresh data on each call, so nothing a former key sequence left in Program carries over.
        auto p = std::make_unique<kerbo_1::Program>();
        kerbo_1::MainMenu(*p);
    }));
}
