/*
 * Drives the system-data form and the order form with scripted keys and checks the screens and the
 * values left in the Program. A script that ends in the middle of a form leaves it waiting there,
 * so the cursor row tells whether a field was accepted; a script that leaves the form is checked
 * through the returned flag. At(n) gives the screen after n keys, hl::screen() the last one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kerbo_3/tests/fixture.h"

using namespace kerbo_3_test;
using pc::Bytes;

namespace {

// Calls the form directly, without the menu. The menu normally sets PI, so it is set here; the
// form needs it to turn the inclination into radians.
hl::Result RunForm(kerbo_3::Program& p, const Bytes& keys) {
    p.PI = 3.1416f;
    return RunFresh(keys, false, [&] { kerbo_3::EnterSystemData(p); });
}

// One Enter for each of the ten fields takes all presets and ends at the order data.
const Bytes AllFields = Times(10, Enter);

}  // namespace

// Takes every preset, then compares the first screen, before any key, and the values after the
// form has returned.
TEST(SystemForm, PresetsAndLabels) {
    kerbo_3::Program p;
    auto r = RunForm(p, AllFields + OrderKeys + "H");
    EXPECT_TRUE(r.returned);
    const auto& s = At(0);
    EXPECT_EQ(s.text(2, 18, 45), "++++++++++ EINGABE DER SYSTEMDATEN ++++++++++");
    struct Line {
        int row;
        const char* text;
    } lines[] = {
        {5, "Durchmesser (außen)   DK1 : 400...  mm"},
        {6, "Durchmesser (außen)   DK2 : 300...  mm"},
        {7, "Höhe                   H  : 700...  mm"},
        {8, "Maß                    YH : 327...  mm"},
        {9, "      "},
        {10, "Durchmesser (außen)    DZ : 212...  mm"},
        {11, "Stutzenlänge           LS : 500...  mm"},
        {12, "Versatz                VS : 0.....  mm"},
        {13, "Kegelwinkel            ß  : 4.....  Grad"},
        {14, "Neigungswinkel         α  : 75....  Grad"},
        {15, "Teilung  (8,12,..,96)  T  : 24"},
    };
    for (const auto& l : lines) EXPECT_TRUE(Shows(s, l.row, 7, l.text));
    EXPECT_EQ(s.cursorRow, 5);
    // Leaving through the order data gives "0"; leaving with End gives "77", as another test here
    // shows.
    EXPECT_EQ(p.InputState, "0");
    EXPECT_FLOAT_EQ(p.Outside.DK1, 400);  // as typed, for the listings
    EXPECT_FLOAT_EQ(p.Outside.DK2, 300);
    EXPECT_FLOAT_EQ(p.OutsideDZ, 212);
    // the values as the computation takes them: mean diameters, H and YH as entered
    EXPECT_FLOAT_EQ(p.Mean.DK1, 398);
    // The preset sheet of 2 mm comes off each diameter once: 300 - 2 = 298.
    EXPECT_FLOAT_EQ(p.Mean.DK2, 298);
    EXPECT_FLOAT_EQ(p.MeanDZ, 210);
    EXPECT_EQ(p.H, 700);
    EXPECT_EQ(p.YH, 327);
    EXPECT_EQ(p.LS, 500);
    // Both angles are still in degrees when the form returns.
    EXPECT_EQ(p.BETA, 4);
    EXPECT_EQ(p.ALPHA, 75);
    EXPECT_EQ(p.T, 24);
    // The small end's centre lies LS along the inclined axis: 500 * sin 75 = about 482.96 across,
    // and 500 * cos 75 + 327 = about 456.41 up.
    EXPECT_FLOAT_EQ(p.Xc, std::sin(75 * 3.1416f / 180) * 500);
    EXPECT_FLOAT_EQ(p.Yc, std::cos(75 * 3.1416f / 180) * 500 + 327);
    EXPECT_EQ(p.Zc, 0);
    EXPECT_EQ(p.Thickness, " 2");
    EXPECT_EQ(p.OrderNo, "");
}

// Each case keys the fields up to the one under test, and the last Enter must be refused. The
// limits follow from the presets: LS must exceed 300 / 2 = 150, and VS may not exceed 400 / 2 =
// 200 either way.
TEST(SystemForm, ChecksOnLeavingAField) {
    const Bytes Division = "*** Fehler *** (Teilung 8,12,..,96)";
    struct Case {
        const char* what;
        Typed t;
        int fields;     // the fields keyed, the last of them typed over
        int row;        // where the cursor stays
        Bytes message;  // beside the field, empty for none
        int messageRow, messageCol;
    } cases[] = {
        {"DK1 zero", {.DK1 = "0"}, 1, 5, "*** Fehler *** ", 5, 48},
        {"DK2 as DK1", {.DK2 = "400"}, 2, 6, "", 6, 48},
        {"DK2 above DK1", {.DK2 = "401"}, 2, 6, "", 6, 48},
        {"DK2 zero", {.DK2 = "0"}, 2, 6, "", 6, 48},
        {"H zero", {.H = "0"}, 3, 7, "", 7, 48},
        {"DZ zero", {.DZ = "0"}, 5, 10, "", 10, 48},
        {"LS not above DK2/2", {.LS = "150"}, 6, 11, LsTooSmall, 11, 48},
        {"VS beyond the foot", {.VS = "201"}, 7, 12, "", 12, 48},
        {"VS beyond, negative", {.VS = "-201"}, 7, 12, "", 12, 48},
        {"cone angle", {.BETA = "81"}, 8, 13, "", 13, 48},
        {"inclination 15", {.ALPHA = "15"}, 9, 14, "", 14, 48},
        {"inclination -165", {.ALPHA = "-165"}, 9, 14, "", 14, 48},
        {"division 26", {.T = "26"}, 10, 15, Division, 15, 43},
        {"division 4", {.T = "4"}, 10, 15, Division, 15, 43},
        {"division 99", {.T = "99"}, 10, 15, Division, 15, 43},
        // too short for the inclination: back to LS, the message beside the inclination
        {"LS for alpha", {.LS = "160", .ALPHA = "30"}, 9, 11, LsTooSmall, 14, 48},
    };
    for (const auto& c : cases) {
        // A new Program for each case, so no typed value carries over into the next one.
        kerbo_3::Program p;
        RunForm(p, FieldKeys(c.t, c.fields));
        const auto s = hl::screen();
        EXPECT_EQ(s.cursorRow, c.row) << c.what;
        ExpectFieldMessage(s, c.messageRow, c.messageCol, c.message, c.what);
    }
}

// The counterpart of the refusals: values at or just inside a limit must move the cursor on. LS
// 190 with inclination 90 needs only 300 / 2 = 150; with the foot diameter it would need 200 and
// be refused.
TEST(SystemForm, AcceptedEdges) {
    struct Case {
        const char* what;
        Typed t;
        int fields;  // the fields keyed, the last of them typed over
        int row;     // the next field
    } cases[] = {
        {"DK2 just below DK1", {.DK2 = "399.9"}, 2, 7},
        {"YH below the foot", {.YH = "-500"}, 4, 10},
        {"YH above the top", {.YH = "5000"}, 4, 10},
        {"LS just above DK2/2", {.LS = "151"}, 6, 12},
        {"LS below DK1/2: the top diameter counts", {.LS = "190"}, 6, 12},
        {"inclination test with the top diameter too", {.LS = "190", .ALPHA = "90"}, 9, 15},
        {"VS at the foot's radius", {.VS = "200"}, 7, 13},
        {"VS at the foot's radius, negative", {.VS = "-200"}, 7, 13},
        {"cone angle -80", {.BETA = "-80"}, 8, 14},
        {"inclination -80 (the absolute value is tested)", {.ALPHA = "-80"}, 9, 15},
        {"inclination 160", {.ALPHA = "160"}, 9, 15},
    };
    for (const auto& c : cases) {
        kerbo_3::Program p;
        RunForm(p, FieldKeys(c.t, c.fields));
        EXPECT_EQ(hl::screen().cursorRow, c.row) << c.what;
    }
}

// LS 160 passes its own test against 150 but fails at the inclination: 300 / (2 * 0.5) + 0.866 *
// 212 / 2 = about 392. The two Enters after 500 take LS and VS, so the cursor ends at the cone
// angle, row 13, with the message still in row 14.
TEST(SystemForm, AlphaMessageStaysUntilTheScreenIsCleared) {
    kerbo_3::Program p;
    // alpha 30 with LS 160: back at LS; LS 500 taken, then on to alpha again
    RunForm(p, FieldKeys({.LS = "160", .ALPHA = "30"}, 9) + Home + "500" + Enter + Enter);
    const auto s = hl::screen();
    EXPECT_EQ(s.cursorRow, 13);
    EXPECT_EQ(s.text(14, 48, 28), LsTooSmall);
    EXPECT_EQ(s.text(11, 48, 28), Bytes(28, ' '));
}

TEST(SystemForm, UpLeavesWithoutTheCheckAndLeavingBlanksTheMessage) {
    kerbo_3::Program p;
    // LS 150 left upwards: no message; down again, Enter on LS: the message; then Up blanks it.
    const Bytes toLS = Times(5, Enter);
    RunForm(p, toLS + Home + "150" + Up + Enter + Enter + Up);
    // Five Enters, Home and three digits are keys 0 to 8, so Up is key 9. At(up + 1) is the screen
    // right after it, and At(up + 3) the one after the Enter that LS refuses.
    const size_t up = 5 + 4;  // the key Up after the typing
    EXPECT_EQ(At(up + 1).cursorRow, 10);
    EXPECT_EQ(At(up + 1).text(11, 48, 28), Bytes(28, ' '));
    EXPECT_EQ(At(up + 3).cursorRow, 11);
    EXPECT_EQ(At(up + 3).text(11, 48, 28), LsTooSmall);
    EXPECT_EQ(hl::screen().cursorRow, 10);
    EXPECT_EQ(hl::screen().text(11, 48, 30), Bytes(30, ' '));
    EXPECT_EQ(p.LS, 150);  // stored before its check
}

// End is pressed on VS, the seventh field, right after typing 7; the value is still stored and the
// derived values are computed.
TEST(SystemForm, EndLeavesWithTheDerivedValues) {
    kerbo_3::Program p;
    auto r = RunForm(p, Times(6, Enter) + Home + "7" + End);
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(p.InputState, "77");
    EXPECT_EQ(p.Zc, 7);
    // The order form was never opened, yet its preset thickness of 2 already counts: 212 - 2.
    EXPECT_FLOAT_EQ(p.MeanDZ, 210);
    EXPECT_FLOAT_EQ(p.Mean.DK2, 298);
    EXPECT_EQ(p.H, 700);
    // the inclination was not reached: still 0
    EXPECT_EQ(p.Xc, 0);
    // With the inclination at 0 the cosine is 1, so the whole LS adds to YH.
    EXPECT_EQ(p.Yc, 500 + 327);
}

// The first Up, on the order number, brings the system data back with the cursor on LS in row 11
// instead of the last field; the second moves up from there.
TEST(SystemForm, UpFromTheOrderNumberReopensAtTheBranchLength) {
    kerbo_3::Program p;
    RunForm(p, AllFields + Up + Up);
    const auto& back = At(11);
    EXPECT_EQ(back.text(2, 18, 45), "++++++++++ EINGABE DER SYSTEMDATEN ++++++++++");
    EXPECT_TRUE(Shows(back, 5, 7, "Durchmesser (außen)   DK1 : 400"));
    EXPECT_EQ(back.cursorRow, 11);
    EXPECT_EQ(hl::screen().cursorRow, 10);  // and Up from LS goes to DZ
}

// End is key 11 and brings up the question. The x is ignored, and k returns to the order data,
// which is on screen after key 13.
TEST(SystemForm, EndInTheOrderDataAsksKOrH) {
    kerbo_3::Program p;
    auto r = RunForm(p, AllFields + End + "x" + "k" + OrderKeys + "H");
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(At(11).text(25, 4, 37), "(K)orrigieren, (H)auptmenue [ K/H ] :");
    EXPECT_EQ(At(13).text(2, 16, 47), "++++++++++ EINGABE DER AUFTRAGSDATEN ++++++++++");
    EXPECT_EQ(p.InputState, "0");
}

// The thickness may be at most 20 and must be smaller than the smallest outside diameter. With DK1
// 20, DK2 12 and DZ 212 that is 12, so 12 is refused and 11 taken.
TEST(OrderForm, LabelsAndThicknessChecks) {
    kerbo_3::Program p;
    RunForm(p, AllFields);
    const auto& s = hl::screen();
    EXPECT_EQ(s.text(5, 4, 34), "   Auftrags-Nr.    :  ........... ");
    EXPECT_TRUE(Shows(s, 7, 4, "   Blechstärke (NK):   2. mm"));
    EXPECT_EQ(s.text(10, 4, 18), "   (NK=Nebenkegel)");

    struct Case {
        const char* what;
        Typed t;
        Bytes thickness;
        bool accepted;
    } cases[] = {
        {"above 20", {}, "21", false},
        {"zero", {}, "0", false},
        {"20", {}, "20", true},
        {"as large as DZ", {.DZ = "15"}, "15", false},
        {"below DZ", {.DZ = "15"}, "14", true},
        {"as large as DK2", {.DK1 = "20", .DK2 = "12", .LS = "500", .VS = "0"}, "12", false},
        {"below DK2", {.DK1 = "20", .DK2 = "12"}, "11", true},
    };
    for (const auto& c : cases) {
        kerbo_3::Program q;
        // The two Enters pass the order number and the material; an accepted thickness moves on to
        // row 8, a refused one stays in row 7.
        RunForm(q, FieldKeys(c.t) + Enter + Enter + Home + c.thickness + Enter);
        EXPECT_EQ(hl::screen().cursorRow, c.accepted ? 8 : 7) << c.what;
    }
}

// Up leaves the thickness without its check, so End has to make up for it and sends the cursor
// back.
TEST(OrderForm, EndLeavesOnlyWithAFittingThickness) {
    kerbo_3::Program p;
    // 25 left upwards (no check), then End on the material field: back to the thickness
    RunForm(p, AllFields + Enter + Enter + Home + "25" + Up + End);
    EXPECT_EQ(hl::screen().cursorRow, 7);
    // The text is stored even though the value does not fit.
    EXPECT_EQ(p.Thickness, " 25");
    // a fitting one leaves with End to the question
    auto r = RunForm(p, AllFields + Enter + Enter + Home + "3" + End + "H");
    EXPECT_TRUE(r.returned);
    // The new thickness counts against the typed diameters: 400 - 3 = 397 and 212 - 3 = 209.
    EXPECT_FLOAT_EQ(p.Mean.DK1, 397);
    EXPECT_FLOAT_EQ(p.MeanDZ, 209);
}
