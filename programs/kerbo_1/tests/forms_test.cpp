/*
 * Drives the input forms through scripted keys and reads back both the Program fields and the
 * recorded screens. The first key, 1, opens the form from the menu; Enter takes a preset and Type
 * replaces it. hl::waits() holds one screen for each key, as it stood before that key was taken,
 * so a trailing Right serves to record the state after the entry under test.
 */
#include <gtest/gtest.h>

#include "headless.h"
#include "kerbo_1/kerbo_1.h"
#include "kerbo_1/tests/fixture.h"

namespace key = pc::key;
using namespace kerbo_1_test;
using pc::Bytes;

namespace {

// Keys that replace the text of the field the cursor is in.
Bytes Type(const Bytes& value) { return key::Home + value + Enter; }

// Counts back from the last wait, 0 being the last itself. fromEnd must be below the number of
// waits, as the unsigned index would wrap.
const hl::Screen& WaitAt(int fromEnd) { return hl::waits()[hl::waits().size() - 1 - static_cast<size_t>(fromEnd)]; }

}  // namespace

TEST(SystemData, PresetsEnterThrough) {
    kerbo_1::Program p;
    RunProgram(p, "1" + Times(10, Enter));
    EXPECT_FLOAT_EQ(p.D1, 300);
    EXPECT_FLOAT_EQ(p.D2, 300);
    EXPECT_FLOAT_EQ(p.LS, 400);
    EXPECT_FLOAT_EQ(p.VS, 0);
    EXPECT_FLOAT_EQ(p.ALPHA, 40 * 3.14159f / 180);
    EXPECT_FLOAT_EQ(p.T, 24);
    EXPECT_EQ(p.OrderNo, "1234/89");
    EXPECT_EQ(p.Thickness, " 1");
    EXPECT_EQ(p.Quantity, "1");
    EXPECT_EQ(p.InputState, "0");
    auto s = hl::screen();  // waiting at the confirmation question
    EXPECT_EQ(s.text(25, 4, 37), "(K)orrigieren, (H)auptmenue [ K/H ] :");
    // waits()[0] is the menu taking the 1, so index 1 is the first wait inside the form.
    const auto& form = hl::waits()[1];  // the D1 field
    EXPECT_EQ(form.text(2, 18, 45), "++++++++++ EINGABE DER SYSTEMDATEN ++++++++++");
    EXPECT_EQ(form.text(5, 7, 38), pc::cp("Außendurchmesser       D1 : 300...  mm"));
    EXPECT_EQ(form.text(11, 7, 40), pc::cp("Neigung                α  : 40....  Grad"));
    EXPECT_EQ(form.text(12, 7, 30), "Teilung  (8,12,..,96)  T  : 24");
    EXPECT_EQ(form.cursorRow, 5);
    // The digits stand in columns 35 to 37, the cursor just behind them.
    EXPECT_EQ(form.cursorCol, 38);
}

// Enter walks down to the field under test, and the row of a case is that of the field holding the
// message. For a short LS that is row 7 although alpha was the last entry: 40 and -40 degrees both
// need 321.7, and 200 is typed.
TEST(SystemData, ChecksShowTheirMessagesAndKeepTheField) {
    const Bytes Err = "*** Fehler *** ";
    const Bytes LsErr = "*** Fehler *** (LS zu klein)";
    const Bytes TErr = "*** Fehler *** (Teilung 8,12,..,96)";
    struct Case {
        const char* what;
        Bytes keys;   // from the D1 field on, ending with the refused entry
        int row, col;  // where the message stands and the cursor stays
        Bytes message;
    } cases[] = {
        {"D1 zero", Type("0"), 5, 48, Err},
        {"D1 negative", Type("-300"), 5, 48, Err},
        {"D2 above D1", Enter + Type("310"), 6, 48, Err},
        {"D2 zero", Enter + Type("0"), 6, 48, Err},
        {"LS zero", Times(2, Enter) + Type("0"), 7, 48, LsErr},
        {"VS off the main pipe", Times(3, Enter) + Type("10"), 8, 48, Err},
        {"alpha 70 silently", Times(4, Enter) + Type("70"), 11, 48, ""},
        {"alpha -70 silently", Times(4, Enter) + Type("-70"), 11, 48, ""},
        {"LS too small for alpha 40", Times(2, Enter) + Type("200") + Enter + Enter, 7, 48, LsErr},
        {"LS too small for alpha -40", Times(2, Enter) + Type("200") + Enter + Type("-40"), 7, 48, LsErr},
        {"T too large", Times(5, Enter) + Type("98"), 12, 43, TErr},
        {"T no multiple of 4", Times(5, Enter) + Type("10"), 12, 43, TErr},
        {"T too small", Times(5, Enter) + Type("4"), 12, 43, TErr},
    };
    for (const auto& c : cases) {
        kerbo_1::Program p;
        RunProgram(p, "1" + c.keys + key::Right);
        const auto& s = WaitAt(0);  // the key after the refused entry
        const Bytes shown = s.text(c.row, c.col, 80 - c.col);  // up to the frame
        // A silent refusal must leave the whole rest of the row blank, not just lack the known
        // texts.
        if (c.message.empty()) EXPECT_EQ(shown, Bytes(static_cast<size_t>(80 - c.col), ' ')) << c.what;
        else EXPECT_EQ(shown.substr(0, c.message.size()), c.message) << c.what;
        EXPECT_EQ(s.cursorRow, c.row) << c.what;
        EXPECT_LT(s.cursorCol, 48) << c.what;
    }
}

// nextRow tells where the cursor lands once the value is taken: 11 is alpha, 12 is T and 5 the
// order number on the next form. Alpha 69 needs a length of about 809, so LS 900 lets it through.
TEST(SystemData, AcceptedEdgeValues) {
    struct Case {
        const char* what;
        Bytes keys;
        int nextRow;
    } cases[] = {
        {"VS 0", Times(3, Enter) + Type("0"), 11},
        {"VS -5 with D2 280", Enter + Type("280") + Enter + Type("-5"), 11},
        // the limit (D1 - D2) / 2 falls just below the typed value in single precision
        {"VS at the limit", Type("402.8") + Type("178.5") + Enter + Type("112.15"), 11},
        {"alpha 69 with LS 900", Times(2, Enter) + Type("900") + Enter + Type("69"), 12},
        {"T 8 followed by a point", Times(5, Enter) + Type("8."), 5},
    };
    for (const auto& c : cases) {
        kerbo_1::Program p;
        RunProgram(p, "1" + c.keys + key::Right);
        EXPECT_EQ(WaitAt(0).cursorRow, c.nextRow) << c.what;
    }
    kerbo_1::Program p;
    RunProgram(p, "1" + Times(5, Enter) + Type("8."));
    EXPECT_FLOAT_EQ(p.T, 8);
}

TEST(SystemData, UpFromTheOrderNumberReopensAtT) {
    kerbo_1::Program p;
    // Six Enters reach the order number. The first Up goes back to T, the second to alpha, and
    // Right records the screen there.
    RunProgram(p, "1" + Times(6, Enter) + key::Up + key::Up + key::Right);
    EXPECT_EQ(WaitAt(1).text(2, 18, 45), "++++++++++ EINGABE DER SYSTEMDATEN ++++++++++");
    EXPECT_EQ(WaitAt(1).cursorRow, 12);  // T
    EXPECT_EQ(WaitAt(0).cursorRow, 11);  // alpha
    EXPECT_EQ(p.BackToLastField, 0);
}

TEST(SystemData, KReopensAtTheFirstFieldWithTheEditedTexts) {
    kerbo_1::Program p;
    // The x is not an answer and K still works after it; WaitAt(1) is the screen K was pressed on.
    RunProgram(p, "1" + Type("350") + Times(9, Enter) + "x" "K" + key::Right);
    const auto& s = WaitAt(0);
    EXPECT_EQ(s.text(2, 18, 45), "++++++++++ EINGABE DER SYSTEMDATEN ++++++++++");
    EXPECT_EQ(s.cursorRow, 5);
    EXPECT_EQ(s.text(5, 35, 6), "350...");
    EXPECT_EQ(WaitAt(1).text(25, 42, 1), " ");  // the x is dropped without echo
}

// End leaves even with a value that Enter would refuse, since only Nav 3 starts the check.
TEST(SystemData, EndLeavesWithoutInput) {
    struct Case {
        const char* what;
        Bytes keys;
    } cases[] = {
        {"End in D1", key::End},
        {"End in alpha with a refused value", Times(4, Enter) + key::Home + "80" + key::End},
        {"Up in alpha, then End", Times(4, Enter) + key::Up + key::End},
    };
    for (const auto& c : cases) {
        kerbo_1::Program p;
        RunProgram(p, "1" + c.keys);
        EXPECT_EQ(p.InputState, "77") << c.what;
        EXPECT_EQ(p.ResultsReady, "") << c.what;
        EXPECT_EQ(hl::screen().text(20, 22, 6), "Bitte ") << c.what;  // back at the menu
    }
}

TEST(SystemData, ThicknessAsLargeAsTheBranchIsRefused) {
    kerbo_1::Program p;
    // D2 10: thickness 10 reopens the field silently, 9 is taken
    RunProgram(p, "1" + Enter + Type("10") + Times(4, Enter) + Enter + Enter + Type("10") + Type("9") + Enter + "H");
    EXPECT_EQ(p.Thickness, " 9");
    EXPECT_EQ(p.ResultsReady, "99");
    // The computation took the thickness off: 10 - 9 = 1.
    EXPECT_FLOAT_EQ(p.D2, 1);
}
