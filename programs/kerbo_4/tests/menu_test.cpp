#include <gtest/gtest.h>

#include <filesystem>

#include "bitimage.h"
#include "tempfolder.h"

#include "kerbo_4/tests/fixture.h"
#include "randomkeys.h"
#include "testing.h"

using namespace kerbo_4;
using namespace kerbo_4::test;
using pc::Bytes;
namespace key = pc::key;

namespace {

// Choice 1 with the presets accepted.
const Bytes NewWithPresets = "1" + Enters(7) + Enters(4) + "H";

const Bytes Prompt = pc::cp("Bitte wählen Sie (1/2/3/4/5/6) :");

struct Run {
    std::unique_ptr<Program> p = std::make_unique<Program>();
    hl::Result result;
};

Run RunMenu(const Bytes& keys, bool mono = false) {
    freshStart(mono);
    Run r;
    hl::keys(keys);
    r.result = hl::run([&] { MainMenu(*r.p); });
    return r;
}

bool ShowsMenu(const hl::Screen& s) {
    return s.text(3, 15, 41) == pc::cp("         für einen  'ANSCHNITT MIT SCHUH'") && s.text(20, 22, 32) == Prompt;
}

}  // namespace

TEST(Menu, StartUpAndMenuScreen) {
    auto r = RunMenu("");
    EXPECT_EQ(r.p->InputState, "77");
    EXPECT_FLOAT_EQ(r.p->PI, 3.14159f);
    EXPECT_EQ(r.p->Display.FormFeed, 12);
    EXPECT_EQ(hl::pauses(), 1);  // the banner
    auto s = hl::screen();
    EXPECT_TRUE(ShowsMenu(s));
    EXPECT_EQ(s.text(2, 15, 45), pc::cp("    Programm zur Berechnung der Zuschnittmaße"));
    EXPECT_EQ(s.text(4, 3, 75), Bytes(75, '_'));
    EXPECT_EQ(s.text(7, 22, 38), "Neuen Anschnitt berechnen        ( 1 )");
    EXPECT_EQ(s.text(17, 22, 38), "Programm beenden                 ( 6 )");
    EXPECT_EQ(s.text(18, 21, 39), Bytes(39, '_'));
    EXPECT_EQ(s.at(1, 2), 222);
}

TEST(Menu, ViewsAndPrintoutsRefusedWithoutResults) {
    auto r = RunMenu("2345" + Bytes("7"));
    const auto& w = hl::waits();
    ASSERT_EQ(w.size(), 5u);
    for (const auto& s : w) EXPECT_TRUE(ShowsMenu(s));
    EXPECT_EQ(w[1].text(20, 54, 3), " 2 ");
    EXPECT_EQ(hl::screen().text(20, 54, 3), " 0 ");
    EXPECT_TRUE(hl::printer().empty());
}

TEST(Menu, AcceptedComputationMakesResultsReady) {
    auto r = RunMenu(NewWithPresets);
    EXPECT_EQ(r.p->ResultsReady, "99");
    EXPECT_EQ(r.p->InputState, "0");
    EXPECT_EQ(r.p->BranchSize, " 939* 456");
    EXPECT_TRUE(ShowsMenu(hl::screen()));
}

Bytes Retype(const char* text) { return key::Home + text + key::Enter; }

// A shoe whose two curves cross cannot be cut: the run-time error, then the menu without results.
TEST(Menu, ShoeNarrowerThanNothingIsARunErrorWithoutResults) {
    auto r = RunMenu("1" + Enters(1) + Retype("279.9") + Enters(1) + Retype("1") + Retype("15.55") + Retype("0") +
                     Enters(1) + Enters(4) + "H" + "2");
    EXPECT_EQ(hl::beeps(), 1);
    EXPECT_EQ(r.p->ResultsReady, "");
    EXPECT_TRUE(ShowsMenu(hl::screen()));
    EXPECT_EQ(hl::screen().text(20, 54, 3), " 2 ");  // the view refused
}

size_t KeyCount(const Bytes& keys) {
    size_t n = 0;
    for (size_t i = 0; i < keys.size(); i += keys[i] == '\0' ? 2 : 1) ++n;
    return n;
}

// A refused computation reopens the form at the field to correct; the corrected input is
// computed from the diameters as entered.
TEST(Menu, RefusedComputationReopensTheFormAtTheField) {
    struct Case {
        const char* name;
        Bytes input;
        const char* message;
        int col, reopenedRow;
        Bytes fix;
        bool ready;
    } cases[] = {
        {"branch too short", Enters(2) + Retype("250") + Enters(4), "**** Stutzenlänge zu kurz ***", 26, 7,
         Retype("300") + Enters(4) + Enters(4) + "H", true},
        {"flank folds over", Retype("500") + Enters(1) + Retype("600") + Retype("50") + Retype("-100") + Enters(2),
         "**** Winkel α zu groß ***", 27, 11, key::End, false},
    };
    for (const Case& c : cases) {
        const Bytes keys = "1" + c.input + Enters(4) + "H" + " " + c.fix;
        auto r = RunMenu(keys);
        EXPECT_EQ(r.p->ResultsReady, c.ready ? "99" : "") << c.name;
        EXPECT_EQ(r.p->ComputeCode, "") << c.name;
        EXPECT_EQ(hl::tones().size(), 3u) << c.name;
        const auto& w = hl::waits();
        const size_t refusal = 1 + KeyCount(c.input) + 4 + 1;
        ASSERT_GT(w.size(), refusal + 1) << c.name;
        const Bytes m = pc::cp(c.message);
        EXPECT_EQ(w[refusal].text(10, c.col, static_cast<int>(m.size())), m) << c.name;
        EXPECT_EQ(w[refusal + 1].cursorRow, c.reopenedRow) << c.name;
        EXPECT_TRUE(ShowsMenu(hl::screen())) << c.name;
        if (c.ready) {
            EXPECT_EQ(r.p->LS, 300);
            EXPECT_FLOAT_EQ(r.p->D1, 311);
            EXPECT_FLOAT_EQ(r.p->MeanD1, 310);
            EXPECT_FLOAT_EQ(r.p->MeanD2, 299);
        }
    }
}

TEST(Menu, EndAfterARefusalWithdrawsTheResults) {
    const Bytes keys =
        NewWithPresets + "1" + "n" + Enters(2) + key::Home + "250" + Enters(5) + Enters(4) + "H" + " " + key::End + "2";
    auto r = RunMenu(keys);
    EXPECT_EQ(r.p->ResultsReady, "");
    EXPECT_EQ(r.p->InputState, "77");
    EXPECT_TRUE(ShowsMenu(hl::screen()));
    EXPECT_EQ(hl::screen().text(20, 54, 3), " 2 ");
}

TEST(Menu, ClearingQuestionOnTheSecondComputation) {
    struct Case {
        const char* answer;
        bool cleared;
    } cases[] = {{"J", true}, {"n", false}};
    for (const Case& c : cases) {
        auto r = RunMenu(NewWithPresets + "1" + c.answer);
        const auto& w = hl::waits();
        const auto& question = w[w.size() - 1];
        EXPECT_EQ(question.text(12, 22, 34), pc::cp("Alte Systemdaten löschen (J/N) ? :")) << c.answer;
        EXPECT_EQ(r.p->ResultsReady, "") << c.answer;  // withdrawn while the input may change
        EXPECT_EQ(r.p->BranchSize.empty(), c.cleared) << c.answer;
        EXPECT_FLOAT_EQ(r.p->PI, 3.14159f) << c.answer;
        EXPECT_EQ(r.p->Display.BoxWidth, 450) << c.answer;
        EXPECT_EQ(r.p->InputState, "0") << c.answer;  // the form is open again
    }
}

TEST(Menu, ViewShowsBranchThenShoe) {
    for (bool mono : {false, true}) {
        auto r = RunMenu(NewWithPresets + "2" + "ab", mono);
        const auto& w = hl::waits();
        ASSERT_GE(w.size(), 3u);
        const auto& branch = w[w.size() - 2];
        const auto& shoe = w[w.size() - 1];
        EXPECT_EQ(branch.mode, mono ? 3 : 2);
        EXPECT_EQ(branch.text(3, 24, 30), "Abwicklung des Anschlussrohres");
        EXPECT_EQ(branch.text(24, 30, 22), "Bitte Taste druecken !");
        EXPECT_TRUE(branch.dot(2, 2));  // the frame
        EXPECT_EQ(shoe.text(3, 28, 22), "Abwicklung des Schuhes");
        EXPECT_EQ(shoe.text(24, 30, 22), "Bitte Taste druecken !");
        EXPECT_TRUE(shoe.dot(2, 2));
        EXPECT_EQ(hl::screen().mode, 0);
        EXPECT_TRUE(ShowsMenu(hl::screen()));
    }
}

// Only the branch goes through the picture printout; the shoe waits on the screen for the
// user's hardcopy key.
TEST(Menu, PicturePrintoutSendsTheBranchAndHoldsTheShoe) {
    auto r = RunMenu(NewWithPresets + "4" + " " + "x" + key::Enter);
    const auto& w = hl::waits();
    const auto& prompt = w[w.size() - 3];
    EXPECT_EQ(prompt.text(12, 22, 30), " **** Drucker einschalten ****");
    const auto& hardcopy = w[w.size() - 2];
    const Bytes ask = pc::cp("Drücken Sie bitte Ihre Hardcopy - Tastenkombination ");
    EXPECT_EQ(hardcopy.mode, 2);
    EXPECT_EQ(hardcopy.text(1, 1, static_cast<int>(ask.size())), ask);
    EXPECT_EQ(hardcopy.text(3, 28, 22), "Abwicklung des Schuhes");
    const Bytes& out = hl::printer();
    ASSERT_GT(out.size(), 8u);
    EXPECT_EQ(out.substr(0, 2), "\x1b@");
    EXPECT_EQ(out.substr(2, 4), "\x1b" "A\x08\r");  // the branch, through the print-screen service
    EXPECT_EQ(out.substr(out.size() - 2), "\x1b@");
    EXPECT_EQ(hl::screen().mode, 0);
    EXPECT_TRUE(ShowsMenu(hl::screen()));
}

// A shoe wider than the branch on the Hercules page: the view shows it and the printout holds it
// for the hardcopy, its curve names left out, in place of the run-time error.
TEST(Menu, ShoeWiderThanTheBranchViewedAndHeldForTheHardcopy) {
    const Bytes wideShoe =
        "1" + Enters(2) + key::Home + "600" + Enters(3) + key::Home + "-30" + Enters(2) + Enters(4) + "H";
    auto r = RunMenu(wideShoe + "2" + "ab" + "4" + " " + "x" + key::Enter, true);
    EXPECT_EQ(hl::beeps(), 0);
    EXPECT_EQ(r.p->ResultsReady, "99");
    // the shoe at its key in the view, then under the hardcopy prompt at both keys of its line
    std::vector<Bytes> shoes;
    for (const hl::Screen& s : hl::waits())
        if (s.mode == 3 && s.text(3, 28, 22) == "Abwicklung des Schuhes") shoes.push_back(s.text(1, 1, 10));
    const Bytes ask = pc::cp("Drücken Si");
    EXPECT_EQ(shoes, (std::vector<Bytes>{Bytes(10, ' '), ask, ask}));
    EXPECT_EQ(bitimage::Decode(hl::printer()).pictures.size(), 1u);  // the branch
    EXPECT_TRUE(ShowsMenu(hl::screen()));
}

TEST(Menu, LeaveStartsTheProgramMenu) {
    auto r = RunMenu(NewWithPresets + "6");
    EXPECT_EQ(r.result.startedProgram, "lenkpult");
}

// Without the program menu the start fails: the error is shown, and the program, its data
// cleared, can compute again.
TEST(Menu, LeaveWithoutProgramMenuShowsTheErrorAndStaysUsable) {
    freshStart();
    TempFolder empty;
    hl::setProgramFolder(empty.str());
    Program p;
    hl::keys(NewWithPresets + "6" + NewWithPresets);
    hl::run([&] { MainMenu(p); });
    const auto& w = hl::waits();
    const size_t afterSix = 1 + 7 + 4 + 1 + 1;
    ASSERT_GT(w.size(), afterSix);
    EXPECT_TRUE(ShowsMenu(w[afterSix]));
    EXPECT_EQ(p.ResultsReady, "99");
    EXPECT_EQ(p.BranchSize, " 939* 456");
    EXPECT_EQ(p.Material, "");
}

TEST(Menu, PrinterOffShowsTheMessageThenTheMenu) {
    freshStart();
    Program p;
    hl::keys(NewWithPresets + "5" + " " + "k");
    hl::run([&] {
        hl::setPrinterReady(false);
        MainMenu(p);
    });
    const auto& w = hl::waits();
    EXPECT_EQ(w.back().text(11, 27, 27), "BITTE DRUCKER EINSCHALTEN !");
    EXPECT_TRUE(ShowsMenu(hl::screen()));
    EXPECT_EQ(p.ResultsReady, "99");
}

// A run-time error in a new input must not leave the old results viewable beside the half-changed
// input.
TEST(Menu, RunErrorDuringANewInputWithdrawsTheResults) {
    freshStart();
    Program p;
    hl::keys(NewWithPresets);
    hl::run([&] { MainMenu(p); });
    ASSERT_EQ(p.ResultsReady, "99");
    // a material list that cannot be read
    TempFolder folder;
    MakeUnreadableFile(folder.path / "Material.kal");
    hl::setDataFolder(folder.str());
    // the program goes on where it stood (its start-up keeps the results flag)
    hl::keys("1" + key::Home + "400" + Enters(7) + Enters(1) + "2");
    hl::run([&] { MainMenu(p); });
    EXPECT_EQ(hl::beeps(), 1);
    EXPECT_EQ(p.D1, 400);
    EXPECT_EQ(p.ResultsReady, "");
    EXPECT_TRUE(ShowsMenu(hl::screen()));
    EXPECT_EQ(hl::screen().text(20, 54, 3), " 2 ");
}

// A run that broke off inside the form reopened after a refusal (a run-time error there goes to
// the menu) must not make the next new computation open at the refused field without presets.
TEST(Menu, NewComputationAfterAnAbandonedRefusalStartsFromThePresets) {
    freshStart();
    Program p;
    hl::keys("1" + Enters(2) + Retype("250") + Enters(4) + Enters(4) + "H" + " ");
    hl::run([&] { MainMenu(p); });
    ASSERT_EQ(p.ComputeCode, "99");  // left in the reopened form
    hl::keys("1x");  // x: a key the form drops, to see the form it was typed into
    hl::run([&] { MainMenu(p); });
    const auto& w = hl::waits();
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w.back().cursorRow, 5);  // at D1
    EXPECT_EQ(w.back().text(7, 35, 3), "500");
}

TEST(Menu, MonochromePrinterSwitchedOnDuringTheBranchThenTheShoe) {
    // the printer message switches to text mode; the branch is printed whole and the shoe drawn
    freshStart(true);
    Program p;
    hl::keys(NewWithPresets);
    hl::run([&] { MainMenu(p); });
    const hl::Screen page = bitimage::DrawnPage(pc::cint(p.Display.GraphicsMode), [&] { DrawBranchDevelopment(p); });
    hl::clearPrinter();
    hl::failPrinterAfter(3000);
    hl::printerOnAtNextKey();
    hl::keys("4" + Bytes(" ") + " " + "x" + key::Enter);
    hl::run([&] { MainMenu(p); });
    EXPECT_EQ(hl::beeps(), 1);
    EXPECT_TRUE(bitimage::PrintsPages(hl::printer(), {page}));
    const auto& w = hl::waits();
    ASSERT_GE(w.size(), 2u);
    const auto& hardcopy = w[w.size() - 2];
    EXPECT_EQ(hardcopy.mode, 3);
    EXPECT_EQ(hardcopy.text(3, 28, 22), "Abwicklung des Schuhes");
    EXPECT_TRUE(ShowsMenu(hl::screen()));
}

TEST(Menu, PrintedBranchIsTheDrawnPage) {
    for (bool mono : {false, true}) {
        auto r = RunMenu(NewWithPresets + "4" + " " + "x" + key::Enter, mono);
        const hl::Screen page =
            bitimage::DrawnPage(pc::cint(r.p->Display.GraphicsMode), [&] { DrawBranchDevelopment(*r.p); });
        EXPECT_GT(page.dotCount(), 1000);
        EXPECT_TRUE(bitimage::PrintsPages(hl::printer(), {page})) << (mono ? "monochrome" : "colour");
    }
}

TEST(RandomKeys, Survive) {
    EXPECT_TRUE(randomkeys::Survives(freshStart, [] {
        auto p = std::make_unique<kerbo_4::Program>();
        kerbo_4::MainMenu(*p);
    }));
}
