#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "kerbo_5/tests/program_fixture.h"
#include "randomkeys.h"
#include "tempfolder.h"
#include "testing.h"

namespace {
using namespace transition_test;
using kerbo_5::Program;

void ExpectMenu(const hl::Screen& s) {
    EXPECT_TRUE(Shows(s, 2, 8, "Programm zur Berechnung der Abwicklungsmaße eines Rohranschnittes"));
    EXPECT_TRUE(Shows(s, 3, 8, "  als Ubergangssegment `rund auf eckig' ausgebildet   (2teilig)"));
    EXPECT_EQ(s.text(4, 3, 75), pc::Bytes(75, '_'));
    const char* entries[] = {"Neuen Übergang berechnen         ( 1 )", "Abwicklungsgrafiken betrachten   ( 2 )",
                             "Berechnungsergebnisse ansehen    ( 3 )", "Berechnungsergebnisse ausdrucken ( 4 )",
                             "Bilder ausdrucken                ( 5 )", "Programm beenden                 ( 6 )"};
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(Shows(s, 8 + 2 * k, 22, entries[k])) << k;
    EXPECT_EQ(s.text(19, 21, 39), pc::Bytes(39, '_'));
    EXPECT_TRUE(Shows(s, 21, 22, "Bitte wählen Sie (1/2/3/4/5/6) :"));
}

TEST(Menu, NothingToViewAtStart) {
    Program p;
    RunProgram(p, "2345" "7");
    const auto& w = hl::waits();
    ASSERT_EQ(w.size(), 5u);
    for (size_t k = 0; k < w.size(); ++k) ExpectMenu(w[k]);
    EXPECT_EQ(hl::screen().text(21, 55, 3), " 0 ");
    EXPECT_EQ(w[4].text(21, 55, 3), " 5 ");
}

// The first computation asks no clearing question; the next one does, and N keeps the data.
TEST(Menu, ClearingQuestionAfterAComputation) {
    Program p;
    RunProgram(p, PresetsComputed + "1" "N" + Typed("700"));
    EXPECT_EQ(p.ResultsReady, "");  // withdrawn while the new input is made
    int asked = 0;
    for (const hl::Screen& s : hl::waits()) asked += Shows(s, 12, 22, "Alte Systemdaten löschen (J/N) ? :") ? 1 : 0;
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(p.LS, 700);
    EXPECT_EQ(p.InputState, "0");
}

// J clears the data: the next form starts from the presets and the order data are empty again.
TEST(Menu, ClearingWithJ) {
    Program p;
    RunProgram(p, "1" + ThroughSystemData + Typed("X-1") + ThroughOrderData.substr(1) + "H" + "1" "J");
    EXPECT_EQ(p.OrderNo, "");
    EXPECT_EQ(p.InputState, "77");
    EXPECT_EQ(p.PI, 3.14159f);
    EXPECT_TRUE(Shows(hl::screen(), 2, 18, "++++++++++ EINGABE DER SYSTEMDATEN ++++++++++"));
    RunProgram(p, "1" + ThroughSystemData + Typed("X-1") + ThroughOrderData.substr(1) + "H" + "1" "N");
    EXPECT_EQ(p.OrderNo, "X-1");
    EXPECT_EQ(p.Thickness, " 2");
}

TEST(Menu, ComputationMakesTheResultsViewable) {
    Program p;
    RunProgram(p, PresetsComputed + "3" "H");
    EXPECT_EQ(p.ResultsReady, "99");
    EXPECT_EQ(p.InputState, "0");
    EXPECT_EQ(p.H.SheetSize[1], " 599* 868");
    EXPECT_TRUE(Shows(hl::waits().back(), 3, 30, "*** EINGABEDATEN ***"));
}

// End in the form clears everything: the views are refused again, the next choice 1 asks nothing.
TEST(Menu, EndInTheFormClearsTheData) {
    Program p;
    RunProgram(p, PresetsComputed + "1" "N" + Enter + End + "2" "1");
    EXPECT_EQ(p.ResultsReady, "");
    EXPECT_EQ(p.InputState, "77");
    EXPECT_EQ(p.LS, 0);
    EXPECT_EQ(p.PI, 3.14159f);
    EXPECT_GT(p.Display.BoxWidth, 0);
    const auto& w = hl::waits();
    ExpectMenu(w[w.size() - 2]);
    // choice 1 went straight to the form
    EXPECT_TRUE(Shows(hl::screen(), 2, 18, "++++++++++ EINGABE DER SYSTEMDATEN ++++++++++"));
}

// A computation that cannot be built shows its run-time error and returns to the menu with no
// results and the input state of before.
TEST(Menu, FailedComputationWithdrawsTheResults) {
    Program p;
    // B 272, D2 102, LS 214: a side face leaning inward past the pipe
    const pc::Bytes leaning =
        "1" "N" + Typed("214") + Enter + Typed("272") + Typed("102") + Times(6, Enter) + ThroughOrderData + "H";
    RunProgram(p, PresetsComputed + leaning + "3");
    EXPECT_EQ(hl::beeps(), 1);
    EXPECT_EQ(p.ResultsReady, "");
    EXPECT_EQ(p.InputState, "0");
    ExpectMenu(hl::screen());
    EXPECT_EQ(hl::screen().text(21, 55, 3), " 3 ");
}

TEST(Menu, LeavingStartsTheProgramMenu) {
    // a program menu of its own beside the program, whatever the build has made yet
    TempFolder folder;
    const std::filesystem::path menu = folder.path / "lenkpult";
    std::ofstream(menu).put('\n');
    std::filesystem::permissions(menu, std::filesystem::perms::owner_all);
    Program p;
    hl::reset();
    hl::setDataFolder(KORVELIN_BIN_DIR);
    hl::setProgramFolder(folder.str());
    RemoveLibraryHandler();
    hl::keys(PresetsComputed + "6");
    const hl::Result r = hl::run([&] { kerbo_5::MainMenu(p); });
    EXPECT_EQ(r.startedProgram, "lenkpult");  // the stand-in drops the extension
}

TEST(RandomKeys, Survive) {
    EXPECT_TRUE(randomkeys::Survives(freshStart, [] {
        auto p = std::make_unique<Program>();
        kerbo_5::MainMenu(*p);
    }));
}

}  // namespace
