#include <gtest/gtest.h>

#include <cmath>

#include "kerbo_2/tests/fixture.h"

using namespace kerbo_2_test;
using pc::Bytes;

namespace {

hl::Result RunForm(kerbo_2::Program& p, const Bytes& keys) {
    p.PI = 3.1415926f;
    return RunFresh(keys, false, [&] { kerbo_2::EnterSystemData(p); });
}

// From the first field to the alpha field, keeping the presets before it.
const Bytes ToAlpha = Times(5, Enter);

}  // namespace

TEST(SystemForm, PresetsAndLabels) {
    kerbo_2::Program p;
    auto r = RunForm(p, Times(7, Enter) + Times(4, Enter) + "H");
    EXPECT_TRUE(r.returned);
    const auto& s = At(0);
    EXPECT_EQ(s.text(2, 18, 45), "++++++++++ EINGABE DER SYSTEMDATEN ++++++++++");
    struct Line {
        int row;
        const char* text;
    } lines[] = {
        {5, "Durchmesser (außen)    D1 : 410...  mm"},    {6, "Durchmesser (außen)    DZ : 222...  mm"},
        {7, "Stutzenlänge           LS : 500...  mm"},    {8, "Versatz                VS : 0.....  mm"},
        {10, "Kegelwinkel            ß  : 10....  Grad"}, {11, "Neigungswinkel         α  : 80....  Grad"},
        {12, "Teilung  (8,12,..,96)  T  : 24"},
    };
    for (const auto& l : lines) EXPECT_TRUE(Shows(s, l.row, 7, l.text));
    EXPECT_EQ(s.cursorRow, 5);
    EXPECT_EQ(s.cursorCol, 38);
    EXPECT_EQ(p.InputState, "0");
    EXPECT_FLOAT_EQ(p.Outside.D1, 410);  // as typed, for the listings
    EXPECT_FLOAT_EQ(p.Outside.D2, 410);
    EXPECT_FLOAT_EQ(p.OutsideDZ, 222);
    // the values as the computation takes them
    EXPECT_FLOAT_EQ(p.Mean.D1, 408);
    EXPECT_FLOAT_EQ(p.Mean.D2, 408);
    EXPECT_FLOAT_EQ(p.MeanDZ, 220);
    EXPECT_FLOAT_EQ(p.LS, 500);
    EXPECT_FLOAT_EQ(p.BETA, 10);
    EXPECT_FLOAT_EQ(p.ALPHA, 80);
    EXPECT_EQ(p.T, 24);
    EXPECT_EQ(p.L, 10000);
    EXPECT_FLOAT_EQ(p.Xc, std::sin(80 * 3.1415926f / 180) * 500);
    EXPECT_FLOAT_EQ(p.Yc, 5000 + std::cos(80 * 3.1415926f / 180) * 500);
    EXPECT_EQ(p.Zc, 0);
    EXPECT_EQ(p.Thickness, " 2");
    EXPECT_EQ(p.OrderNo, "");
    EXPECT_EQ(p.Quantity, "");
}

TEST(SystemForm, ChecksOnLeavingAField) {
    struct Case {
        const char* what;
        Bytes keys;           // from the first field
        int row;              // where the cursor stays
        Bytes message;        // beside the field, empty for none
        int messageRow, messageCol;
    } cases[] = {
        {"D1 zero", Home + "0" + Enter, 5, "*** Fehler *** ", 5, 48},
        {"DZ zero", Enter + Home + "0" + Enter, 6, "", 6, 48},
        {"LS not above D1/2", Times(2, Enter) + Home + "205" + Enter, 7, LsTooSmall, 7, 48},
        {"VS beyond the pipe", Times(3, Enter) + Home + "206" + Enter, 8, "", 8, 48},
        {"VS beyond, negative", Times(3, Enter) + Home + "-206" + Enter, 8, "", 8, 48},
        {"cone angle", Times(4, Enter) + Home + "81" + Enter, 10, "", 10, 48},
        {"inclination 15", ToAlpha + Home + "15" + Enter, 11, "", 11, 48},
        {"inclination 165", ToAlpha + Home + "165" + Enter, 11, "", 11, 48},
        {"inclination -15", ToAlpha + Home + "-15" + Enter, 11, "", 11, 48},
        {"division 26", Times(6, Enter) + Home + "26" + Enter, 12, "*** Fehler *** (Teilung 8,12,..,96)", 12, 43},
        {"division 4", Times(6, Enter) + Home + "4" + Enter, 12, "*** Fehler *** (Teilung 8,12,..,96)", 12, 43},
        {"division 99", Times(6, Enter) + Home + "99" + Enter, 12, "*** Fehler *** (Teilung 8,12,..,96)", 12, 43},
        // the branch too short for the inclination: back to LS with the message there
        {"LS for alpha", Times(2, Enter) + Home + "210" + Enter + Times(2, Enter) + Enter, 7, LsTooSmall, 7, 48},
    };
    for (const auto& c : cases) {
        kerbo_2::Program p;
        RunForm(p, c.keys);
        const auto s = hl::screen();
        EXPECT_EQ(s.cursorRow, c.row) << c.what;
        ExpectFieldMessage(s, c.messageRow, c.messageCol, c.message, c.what);
    }
}

TEST(SystemForm, AcceptedEdges) {
    struct Case {
        const char* what;
        Bytes keys;
        int row;  // the next field
    } cases[] = {
        {"VS at the pipe's radius", Times(3, Enter) + Home + "205" + Enter, 10},
        {"cone angle -80", Times(4, Enter) + Home + "-80" + Enter, 11},
        {"inclination -80 (the absolute value is tested)", ToAlpha + Home + "-80" + Enter, 12},
        {"inclination 160", ToAlpha + Home + "160" + Enter, 12},
        {"LS just above D1/2", Times(2, Enter) + Home + "206" + Enter, 8},
    };
    for (const auto& c : cases) {
        kerbo_2::Program p;
        RunForm(p, c.keys);
        EXPECT_EQ(hl::screen().cursorRow, c.row) << c.what;
    }
}

TEST(SystemForm, UpLeavesWithoutTheCheckAndLeavingBlanksTheMessage) {
    kerbo_2::Program p;
    // LS 205 left upwards: no message; down again, Enter on LS: the message; then Up blanks it.
    // Wait k is the screen when key k was read: Enter, Enter, Home, 2, 0, 5, Up, Enter, Enter, Up.
    RunForm(p, Times(2, Enter) + Home + "205" + Up + Enter + Enter + Up);
    EXPECT_EQ(At(7).cursorRow, 6);
    EXPECT_EQ(At(7).text(7, 48, 28), Bytes(28, ' '));
    EXPECT_EQ(At(8).cursorRow, 7);
    EXPECT_EQ(At(9).cursorRow, 7);
    EXPECT_EQ(At(9).text(7, 48, 28), LsTooSmall);  // stays while the field is edited again
    EXPECT_EQ(hl::screen().cursorRow, 6);
    EXPECT_EQ(hl::screen().text(7, 48, 30), Bytes(30, ' '));
    EXPECT_FLOAT_EQ(p.LS, 205);  // stored before its check
}

TEST(SystemForm, DivisionCountIsTheWholePart) {
    kerbo_2::Program p;
    RunForm(p, Times(6, Enter) + Home + "8." + Enter + Times(4, Enter) + "H");
    EXPECT_EQ(p.T, 8);
}

TEST(SystemForm, EndLeavesWithTheDerivedValues) {
    kerbo_2::Program p;
    auto r = RunForm(p, Times(3, Enter) + Home + "7" + End);
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(p.InputState, "77");
    EXPECT_EQ(p.Zc, 7);
    EXPECT_FLOAT_EQ(p.MeanDZ, 220);
    EXPECT_EQ(p.L, 10000);
}

TEST(SystemForm, UpFromTheOrderNumberReopensAtTheDivisions) {
    kerbo_2::Program p;
    RunForm(p, Times(7, Enter) + Up + Up);
    const auto& back = At(8);
    EXPECT_EQ(back.text(2, 18, 45), "++++++++++ EINGABE DER SYSTEMDATEN ++++++++++");
    EXPECT_EQ(back.cursorRow, 12);
    EXPECT_EQ(hl::screen().cursorRow, 11);  // and Up from T goes to alpha
}

TEST(SystemForm, EndInTheOrderDataAsksKOrH) {
    kerbo_2::Program p;
    // End on the order number, then K: the order data again, H
    auto r = RunForm(p, Times(7, Enter) + End + "x" + "k" + Times(4, Enter) + "H");
    EXPECT_TRUE(r.returned);
    const auto& ask = At(8);
    EXPECT_EQ(ask.text(25, 4, 37), "(K)orrigieren, (H)auptmenue [ K/H ] :");
    EXPECT_EQ(At(9).text(25, 42, 1), " ");  // x is not taken
    EXPECT_EQ(At(10).text(2, 16, 47), "++++++++++ EINGABE DER AUFTRAGSDATEN ++++++++++");
    EXPECT_EQ(p.InputState, "0");
}

TEST(OrderForm, LabelsAndThicknessChecks) {
    kerbo_2::Program p;
    RunForm(p, Times(7, Enter));
    const auto& s = hl::screen();
    EXPECT_EQ(s.text(5, 4, 34), "   Auftrags-Nr.    :  ........... ");
    EXPECT_EQ(s.text(6, 4, 26), "   Werkstoff       :  ... ");
    EXPECT_EQ(s.text(7, 4, 28), pc::cp("   Blechstärke (NK):   2. mm"));
    EXPECT_EQ(s.text(8, 4, 26), pc::cp("   Stückzahl       :  ... "));
    EXPECT_EQ(s.text(10, 4, 18), "   (NK=Nebenkegel)");

    struct Case {
        const char* what;
        Bytes dz, thickness;
        bool accepted;
    } cases[] = {
        {"above 20", "222", "25", false},      {"zero", "222", "0", false},    {"20", "222", "20", true},
        {"as large as DZ", "15", "15", false}, {"below DZ", "15", "14", true}, {"a fraction", "222", ".5", true},
    };
    for (const auto& c : cases) {
        kerbo_2::Program q;
        RunForm(q, Enter + Home + c.dz + Enter + Times(5, Enter) + Enter + Enter + Home + c.thickness + Enter);
        EXPECT_EQ(hl::screen().cursorRow, c.accepted ? 8 : 7) << c.what;
    }
}

TEST(OrderForm, EndLeavesOnlyWithAFittingThickness) {
    kerbo_2::Program p;
    // 25 left upwards (no check), then End on the material field: back to the thickness
    RunForm(p, Times(7, Enter) + Enter + Enter + Home + "25" + Up + End);
    EXPECT_EQ(hl::screen().cursorRow, 7);
    EXPECT_EQ(p.Thickness, " 25");
    // End on the thickness itself: also kept there
    RunForm(p, Times(7, Enter) + Enter + Enter + Home + "0" + End);
    EXPECT_EQ(hl::screen().cursorRow, 7);
    // a fitting one leaves with End to the question
    auto r = RunForm(p, Times(7, Enter) + Enter + Enter + Home + "3" + End + "H");
    EXPECT_TRUE(r.returned);
    EXPECT_FLOAT_EQ(p.MeanDZ, 219);
}
