/*
 * Drives the input form with scripted keystrokes and checks the values it stores, the screens it
 * shows and the state it leaves behind. Started gives a Program with InputState "77"; RunForm
 * queues the keys and runs EnterSystemData on it. hl::waits() then holds one screen per key read,
 * so the screen at index i is what stood when key i, counted from 0, was about to be read, and
 * hl::screen() is the final one. The index sums in the tests are therefore key counts and must
 * change with the key sequences.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "kerbo_4/tests/fixture.h"

using namespace kerbo_4;
using namespace kerbo_4::test;
using pc::Bytes;
namespace key = pc::key;

namespace {

// Order data through with Enter, then H at the question.
const Bytes OrderThrough = Enters(4) + "H";

// Relies on typed text replacing the whole old entry, even a longer one: D2 retyped as 2 over 300
// has to read as 2. Home counts as one key, so Retype("312") is five keys.
Bytes Retype(const char* text) { return key::Home + text + key::Enter; }

// Undoes the radian conversion with the program's own rounded PI, so that the constant cancels
// out.
float Degrees(const Program& p) { return p.ALPHA / p.PI * 180; }

// Screens of an earlier run on the same Program stay in hl::waits(), so a test that runs the form
// twice has to note the count before the second run.
hl::Result RunForm(Program& p, const Bytes& keys) {
    hl::keys(keys);
    return hl::run([&] { EnterSystemData(p); });
}

}  // namespace

TEST(Form, PresetsThroughWithEnter) {
    auto p = Started();
    // One Enter each for D1, D2, LS, S, VS, alpha and T, then the order data and the question.
    auto r = RunForm(*p, Enters(7) + OrderThrough);
    ASSERT_TRUE(r.returned);
    EXPECT_EQ(p->D1, 311);
    EXPECT_EQ(p->D2, 300);
    EXPECT_EQ(p->LS, 500);
    EXPECT_EQ(p->S, 250);
    EXPECT_EQ(p->VS, 0);
    EXPECT_FLOAT_EQ(p->ALPHA, 3.14159f * 20 / 180);
    EXPECT_EQ(p->T, 24);
    EXPECT_EQ(p->Thickness, " 1");
    // Started left "77" here; the form going through to H turns it into "0", while leaving by End
    // gives "77".
    EXPECT_EQ(p->InputState, "0");
    EXPECT_EQ(p->ComputeCode, "");

    // The screen before the first key, so it shows the presets untouched.
    auto first = hl::waits().front();
    EXPECT_EQ(first.text(2, 18, 45), "++++++++++ EINGABE DER SYSTEMDATEN ++++++++++");
    EXPECT_EQ(first.text(5, 7, 27), pc::cp("Außendurchmesser       D1 :"));
    EXPECT_EQ(first.text(5, 41, 4), "  mm");
    EXPECT_EQ(first.text(8, 7, 27), pc::cp("Schuhhöhe              S  :"));
    EXPECT_EQ(first.text(8, 34, 4), " 250");
    // Row 10 separates VS on row 9 from alpha on row 11, so cursor rows do not run on evenly with
    // the fields.
    EXPECT_EQ(first.text(10, 2, 78), Bytes(78, ' '));
    EXPECT_EQ(first.text(11, 7, 27), pc::cp("Neigung                α  :"));
    EXPECT_EQ(first.text(11, 34, 3), " 20");
    EXPECT_EQ(first.text(11, 41, 6), "  Grad");
    EXPECT_EQ(first.text(12, 7, 27), "Teilung  (8,12,..,96)  T  :");
    EXPECT_EQ(first.text(12, 34, 3), " 24");
    EXPECT_EQ(first.cursorRow, 5);
    EXPECT_EQ(hl::screen().text(25, 4, 37), "(K)orrigieren, (H)auptmenue [ K/H ] :");
    EXPECT_EQ(hl::screen().text(25, 42, 1), "H");
}

TEST(Form, FieldChecksShowTheirMessageAndEditTheFieldAgain) {
    struct Case {
        const char* name;
        int field;  // fields passed with Enter before it
        const char* bad;
        int row, col;
        // Where only "*** Fehler *** " is given, just that opening is compared and the text after
        // it is left unchecked.
        const char* message;
        const char* good;
        std::function<float(const Program&)> value;
        // The VS cases follow from the preset diameters: (311 - 300) / 2 = 5.5, so 5.6 and -6 are
        // refused and 5.5 and -5.5 pass.
        float expected;
    } cases[] = {
        {"D1 zero", 0, "0", 5, 48, "*** Fehler *** (D1 <= 0)", "400", [](const Program& p) { return p.D1; }, 400},
        {"D2 above D1", 1, "312", 6, 48, "*** Fehler *** ", "311", [](const Program& p) { return p.D2; }, 311},
        {"D2 negative", 1, "-1", 6, 48, "*** Fehler *** ", "1", [](const Program& p) { return p.D2; }, 1},
        {"LS zero", 2, "0", 7, 48, "*** Fehler *** (LS zu klein)", "600", [](const Program& p) { return p.LS; }, 600},
        {"S zero", 3, "0", 8, 48, "*** Fehler *** (S zu klein)", "1", [](const Program& p) { return p.S; }, 1},
        {"VS beyond", 4, "5.6", 9, 48, "*** Fehler *** ", "5.5", [](const Program& p) { return p.VS; }, 5.5f},
        {"VS beyond below", 4, "-6", 9, 48, "*** Fehler *** ", "-5.5", [](const Program& p) { return p.VS; }, -5.5f},
        {"T not of four", 6, "26", 12, 43, "*** Fehler *** (Teilung 8,12,..,96)", "8",
         [](const Program& p) { return p.T; }, 8},
        {"T too large", 6, "100", 12, 43, "*** Fehler *** (Teilung 8,12,..,96)", "96",
         [](const Program& p) { return p.T; }, 96},
        {"T too small", 6, "4", 12, 43, "*** Fehler *** (Teilung 8,12,..,96)", "12",
         [](const Program& p) { return p.T; }, 12},
    };
    for (const Case& c : cases) {
        auto p = Started();
        const Bytes msg = pc::cp(c.message);
        RunForm(*p, Enters(c.field) + Retype(c.bad) + Retype(c.good) + key::End);
        // the message stood while the field was edited again, and went when it was left
        const auto& w = hl::waits();
        // Enters before the field, Home, the bad text and its Enter come first. For "312" in D2
        // that is 1 + 1 + 3 + 1 = 6, and key 6 is the Home that starts the good text.
        size_t retry = static_cast<size_t>(c.field) + 1 + std::string(c.bad).size() + 1;
        ASSERT_GT(w.size(), retry) << c.name;
        EXPECT_EQ(w[retry].text(c.row, c.col, static_cast<int>(msg.size())), msg) << c.name;
        EXPECT_EQ(w[retry].cursorRow, c.row) << c.name;
        EXPECT_EQ(hl::screen().text(c.row, c.col, static_cast<int>(msg.size())), Bytes(msg.size(), ' ')) << c.name;
        EXPECT_EQ(c.value(*p), c.expected) << c.name;
    }
}

TEST(Form, AcceptedLimits) {
    struct Case {
        const char* name;
        // Each sequence leaves all seven fields, so that OrderThrough begins in the order data.
        // The larger LS in two of them is needed for the length check after alpha: at 69 degrees
        // with the preset diameters it asks for about 825, more than the preset 500.
        Bytes keys;
        std::function<bool(const Program&)> ok;
    } cases[] = {
        {"D2 equal to D1", Enters(1) + Retype("311") + Enters(5), [](const Program& p) { return p.D2 == 311; }},
        {"VS at +limit", Enters(4) + Retype("5.5") + Enters(2), [](const Program& p) { return p.VS == 5.5f; }},
        {"VS at -limit", Enters(4) + Retype("-5.5") + Enters(2), [](const Program& p) { return p.VS == -5.5f; }},
        // there (D1 - D2) / 2 comes out just below 319.5 in single precision
        {"VS at -limit, rounded",
         Retype("1361.7") + Retype("722.7") + Retype("2000") + Enters(1) + Retype("-319.5") + Enters(2),
         [](const Program& p) { return p.VS == -319.5f; }},
        {"T 96", Enters(6) + Retype("96"), [](const Program& p) { return p.T == 96; }},
        {"alpha 69 passes its own check", Enters(2) + Retype("2000") + Enters(2) + Retype("69") + Enters(1),
         [](const Program& p) { return std::round(Degrees(p)) == 69; }},
        {"negative alpha", Enters(5) + Retype("-20") + Enters(1), [](const Program& p) { return p.ALPHA < 0; }},
    };
    for (const Case& c : cases) {
        auto p = Started();
        RunForm(*p, c.keys + OrderThrough);
        EXPECT_EQ(p->InputState, "0") << c.name;
        EXPECT_TRUE(c.ok(*p)) << c.name;
        // The echoed H shows that the keys stayed in step; a refused field would have swallowed
        // some of them.
        EXPECT_EQ(hl::screen().text(25, 42, 1), "H") << c.name;
    }
}

TEST(Form, AlphaAboveLimitIsEditedAgainSilently) {
    auto p = Started();
    RunForm(*p, Enters(5) + Retype("70") + Retype("21") + key::End);
    const auto& w = hl::waits();
    // Five Enters, then Home, two digits and Enter make nine keys, so index 9 is the first key
    // after the refusal.
    const size_t retry = 5 + 4;
    ASSERT_GT(w.size(), retry);
    EXPECT_EQ(w[retry].cursorRow, 11);
    EXPECT_EQ(w[retry].text(11, 48, 31), Bytes(31, ' '));
    // Row 7 is where a too short LS would be reported; it has to stay blank as well.
    EXPECT_EQ(w[retry].text(7, 48, 30), Bytes(30, ' '));
    EXPECT_NEAR(Degrees(*p), 21, 1e-4);
}

// D1 311, D2 300, alpha 20 needs LS of at least 220.075.
TEST(Form, BranchTooShortForTheAngleGoesBackToLS) {
    auto p = Started();
    RunForm(*p, Enters(2) + Retype("220") + Enters(3) + Retype("221") + Enters(3) + OrderThrough);
    const auto& w = hl::waits();
    // Two Enters, five keys for retyping 220, then Enters through S, VS and alpha. The length can
    // be judged only once alpha is known, so 220 passes its own field and is refused three fields
    // later.
    const size_t back = 2 + 5 + 3;  // the first key read in LS after the alpha field
    ASSERT_GT(w.size(), back);
    EXPECT_EQ(w[back].cursorRow, 7);
    EXPECT_EQ(w[back].text(7, 48, 28), "*** Fehler *** (LS zu klein)");
    EXPECT_EQ(p->LS, 221);
    EXPECT_EQ(p->InputState, "0");
    EXPECT_EQ(hl::screen().text(7, 48, 30), Bytes(30, ' '));
}

TEST(Form, UpAndEndLeaveWithoutChecks) {
    auto p = Started();
    // Up on D1 stays; a refused D2 left upwards is not checked; End leaves
    RunForm(*p, key::Up + key::Enter + key::Home + "999" + key::Up + key::End);
    // 999 is above D1 = 311, yet it is stored: moving up keeps the edited value without comparing
    // it.
    EXPECT_EQ(p->D2, 999);
    EXPECT_EQ(hl::waits()[1].cursorRow, 5);
    EXPECT_EQ(hl::waits().back().text(6, 48, 15), Bytes(15, ' '));
    EXPECT_EQ(p->InputState, "77");
    EXPECT_EQ(p->ComputeCode, "");
}

TEST(Form, UpFromTheOrderNumberReturnsToTAndKToD1) {
    auto p = Started();
    RunForm(*p, Enters(7) + key::Up + key::Up + key::End);
    const auto& w = hl::waits();
    // Keys 0 to 6 pass the fields and key 7 is the Up in the order number, so index 8 is the first
    // screen after it.
    EXPECT_EQ(w[8].cursorRow, 12);  // back at T
    EXPECT_EQ(w[9].cursorRow, 11);  // Up from T: alpha
    EXPECT_EQ(p->InputState, "77");

    p = Started();
    // The x is no valid answer and must be dropped, leaving the question open for K.
    RunForm(*p, Enters(2) + Retype("700") + Enters(4) + Enters(4) + "xK" + key::End);
    EXPECT_EQ(hl::waits().back().cursorRow, 5);
    EXPECT_EQ(hl::waits().back().text(7, 34, 4), " 700");  // texts as edited
}

// Reopened after a refused computation, the form starts at the field to correct and shows the
// texts as last edited, so that fields passed with Enter keep what the user entered.
TEST(Form, ReopenedAfterRefusalAtTheFieldWithTheEditedTexts) {
    struct Case {
        const char* code;
        int firstRow;
        // Enters from the first field to T: from alpha just one, from LS four, through LS, S, VS
        // and alpha.
        int entersToT;
    } cases[] = {{"88", 11, 1}, {"99", 7, 4}};
    for (const Case& c : cases) {
        auto p = Started();
        RunForm(*p, Retype("400") + Enters(5) + Retype("48") + Enters(1) + Enters(1) + Retype("2") + Enters(1) + "H");
        ASSERT_EQ(p->T, 48);
        ASSERT_EQ(p->Thickness, " 2");
        // Set by hand in place of a refused computation; the form chooses its first field from
        // this code.
        p->ComputeCode = c.code;
        const size_t base = hl::waits().size();
        const int n = c.entersToT;
        // The first n + 1 Enters pass T into the order data. With "99" the keys from base are five
        // Enters and then Up at base + 5, so the screen after Up is at base + 6.
        auto r = RunForm(*p, Enters(n + 1) + key::Up + Enters(n + 1) + OrderThrough);
        ASSERT_TRUE(r.returned) << c.code;
        const auto& w = hl::waits();
        EXPECT_EQ(w[base].cursorRow, c.firstRow) << c.code;
        EXPECT_EQ(w[base].text(5, 34, 4), " 400") << c.code;
        EXPECT_EQ(w[base].text(12, 34, 3), " 48") << c.code;
        // Up out of the order data goes back to the field to correct as long as the code stands
        EXPECT_EQ(w[base + n + 2].cursorRow, c.firstRow) << c.code;
        EXPECT_EQ(p->D1, 400) << c.code;
        EXPECT_EQ(p->T, 48) << c.code;
        EXPECT_EQ(p->Thickness, " 2") << c.code;
        EXPECT_EQ(p->ComputeCode, "") << c.code;
        EXPECT_EQ(p->InputState, "0") << c.code;
    }
}

TEST(Form, EndInAReopenedFormEmptiesTheCode) {
    auto p = Started();
    RunForm(*p, Enters(7) + OrderThrough);
    p->ComputeCode = "99";
    RunForm(*p, key::End);
    // The first run had already set "0", so End has to take the earlier acceptance back.
    EXPECT_EQ(p->InputState, "77");
    EXPECT_EQ(p->ComputeCode, "");
}

// The order form is told the smaller diameter, so that a sheet as thick as it is refused.
TEST(Form, ThicknessAsLargeAsTheBranchIsRefused) {
    auto p = Started();
    RunForm(*p, Enters(1) + Retype("2") + Enters(5) + Enters(2) + Retype("2") + Retype("1.5") + Enters(1) + "H");
    const auto& w = hl::waits();
    // Enter on D1, three keys for D2, five Enters to the order data, two Enters to the thickness
    // and three keys for the refused 2 make 14. Measured against D1 = 311, a thickness of 2 would
    // have passed.
    const size_t retry = 1 + 3 + 5 + 2 + 3;
    ASSERT_GT(w.size(), retry);
    EXPECT_EQ(w[retry].cursorRow, 7);
    EXPECT_EQ(p->Thickness, " 1.5");
    EXPECT_EQ(p->InputState, "0");
}
