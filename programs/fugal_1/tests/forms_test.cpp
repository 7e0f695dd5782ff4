// The two pages of the system-data form, the order data after them and the K/H question.
#include <gtest/gtest.h>

#include <cmath>

#include "program_fixture.h"

namespace {

using namespace transition_test;

const pc::Bytes Page1 = "1" + Times(7, Enter);  // choice 1 and page 1 as preset

TEST(SystemForm, PagesAsDrawn) {
    fugal_1::Program p;
    RunProgram(p, "1" + Times(6, Enter));
    const hl::Screen page1 = hl::screen();  // waiting in T
    const std::pair<int, std::pair<int, std::string>> lines1[] = {
        {2, {18, "++++++++++ EINGABE DER SYSTEMDATEN ++++++++++"}},
        {5, {4, "1. DEFINITION DES FLÄCHENMITTELPUNKTES DER KREISFLÄCHE"}},
        {6, {4, "   (Lage im globalen System)"}},
        {8, {7, "X-Koordinate    XP  :  600"}},
        {9, {7, "Y-Koordinate    YP  :  100"}},
        {10, {7, "Z-Koordinate    ZP  :  0"}},
        {12, {4, "2. FESTLEGUNG DER ANSCHLUSSDURCHMESSER"}},
        {14, {7, "Mass A (außen)           :  602"}},
        {15, {7, "Mass B (außen)           :  302"}},
        {17, {7, "Kreisquerschnitt"}},
        {18, {7, "Durchmesser (außen)   D  :  433"}},
        {19, {7, "Teilung (8,12,..,48)  T  :  24"}},
    };
    for (const auto& [row, at] : lines1) EXPECT_TRUE(Shows(page1, row, at.first, at.second)) << row;

    RunProgram(p, Page1);
    const hl::Screen page2 = hl::screen();  // waiting in PHI1
    const std::pair<int, std::pair<int, std::string>> lines2[] = {
        {5, {4, "2. MODIFIZIERUNG DER LOKALEN SYSTEME"}},
        {7, {4, "   Rechteckquerschnitt"}},
        {9, {7, "Drehung um die Y-Achse (PHI1) :  "}},
        {10, {7, "Drehung um die Z-Achse (PSI1) :  ..... Grad"}},
        {12, {4, "   Kreisquerschnitt"}},
        {14, {7, "Drehung um die Y-Achse (PHI2) :  ..... Grad"}},
        {15, {7, "Drehung um die Z-Achse (PSI2) :  ..... Grad"}},
    };
    for (const auto& [row, at] : lines2) EXPECT_TRUE(Shows(page2, row, at.first, at.second)) << row;
}

// A refused value keeps the form in its field: the next value typed there is the one taken.
TEST(SystemForm, RefusedValuesReopenTheField) {
    struct Case {
        const char* name;
        int field;  // 0 XP ... 10 PSI2
        pc::Bytes refused;
        const char* message;  // at the field's message place, "" for none
        int row, col;
    } cases[] = {
        {"XP 0", 0, "0", "*** Fehler *** (X <= 0)", 8, 42},
        {"XP negative", 0, "-5", "*** Fehler *** (X <= 0)", 8, 42},
        {"A 0", 3, "0", "", 0, 0},
        {"B negative", 4, "-1", "", 0, 0},
        {"D 0", 5, "0", "", 0, 0},
        {"T 10", 6, "10", "*** Fehler *** (Teilung 8,12,..,48)", 19, 43},
        {"T 4", 6, "4", "*** Fehler *** (Teilung 8,12,..,48)", 19, 43},
        {"T 52", 6, "52", "*** Fehler *** (Teilung 8,12,..,48)", 19, 43},
        {"PHI1 -40.5", 7, "-40.5", "", 0, 0},
        {"PSI1 41", 8, "41", "", 0, 0},
        {"PHI2 45", 9, "45", "", 0, 0},
        {"PSI2 -41", 10, "-41", "", 0, 0},
    };
    const pc::Bytes good[] = {"500", "0", "0", "400", "300", "200", "16", "0", "0", "0", "0"};
    for (const Case& c : cases) {
        fugal_1::Program p, stopped;
        const pc::Bytes before = "1" + Times(c.field, Enter) + Home + c.refused + Enter;
        RunProgram(stopped, before);
        if (c.message[0]) {
            EXPECT_TRUE(Shows(hl::screen(), c.row, c.col, c.message)) << c.name;
        }
        pc::Bytes keys = before + Home + good[c.field] + Enter;
        for (int f = c.field + 1; f < 11; ++f) keys += Enter;
        RunProgram(p, keys + TakeOrderData + "H");
        EXPECT_EQ(p.ResultsReady, "99") << c.name;
        EXPECT_EQ(p.FieldText[c.field], pc::numText(pc::numValue(good[c.field]))) << c.name;
        if (c.message[0]) {
            EXPECT_TRUE(Shows(hl::screen(), 2, 15, "Programm")) << c.name;
        }
    }
}

TEST(SystemForm, AcceptedLimits) {
    struct Case {
        Fields fields;
        int16_t T;
        float PHI1, PSI2;  // degrees as turned by the computation
    } cases[] = {
        {{.T = "8"}, 8, 0, 0},
        {{.T = "48"}, 48, 0, 0},
        {{.T = "8.5"}, 8, 0, 0},
        {{.PHI1 = "-40", .PSI2 = "40"}, 24, 40, 40},
        {{.PHI1 = "12.5", .PSI2 = "-3"}, 24, -12.5f, -3},
    };
    for (const Case& c : cases) {
        fugal_1::Program p;
        RunProgram(p, "1" + FieldKeys(c.fields) + TakeOrderData + "H");
        EXPECT_EQ(p.ResultsReady, "99") << c.T;
        EXPECT_EQ(p.T, c.T);
        EXPECT_EQ(p.N, c.T / 2 + 5);
        // the computation turned them into radians
        EXPECT_NEAR(p.Turn.Radians.PHI1, c.PHI1 * 3.1416f / 180, 1e-6) << c.T;
        EXPECT_NEAR(p.Turn.Radians.PSI2, c.PSI2 * 3.1416f / 180, 1e-6) << c.T;
    }
}

// Up on PHI1 goes back to T on page 1; Up on the order number back to PSI2 on page 2; Up on XP
// stays.
TEST(SystemForm, UpGoesBackAcrossPages) {
    fugal_1::Program p;
    // from PHI1 up into T, which takes 16, then on over page 2
    RunProgram(p, Page1 + Up + Home + "16" + Enter + Times(4, Enter) + TakeOrderData + "H");
    EXPECT_EQ(p.T, 16);
    EXPECT_EQ(p.ResultsReady, "99");
    // from the order number up into PSI2, which takes 5
    RunProgram(p, Page1 + Times(4, Enter) + Up + Home + "5" + Enter + TakeOrderData + "H");
    EXPECT_NEAR(p.Turn.Radians.PSI2, 5 * 3.1416f / 180, 1e-6);
    EXPECT_EQ(p.ResultsReady, "99");
    // Up on XP: XP takes the next value
    RunProgram(p, "1" + Up + Home + "700" + Enter + Times(10, Enter) + TakeOrderData + "H");
    EXPECT_FLOAT_EQ(p.XP, 700);
}

// A value left unchecked with Up stays in its variable; it must not hold up the other fields.
TEST(SystemForm, UncheckedTiltDoesNotRefuseOtherFields) {
    fugal_1::Program p;
    RunProgram(p, "1" + Times(10, Enter) + Home + "-41" + Times(4, Up) + Times(5, Up) + Home + "50" + Enter +
                      Times(5, Enter) + Times(3, Enter) + Home + "0" + Enter + TakeOrderData + "H");
    EXPECT_EQ(p.ResultsReady, "99");
    EXPECT_FLOAT_EQ(p.YP, 50);
    EXPECT_FLOAT_EQ(p.Turn.Radians.PSI2, 0);
}

TEST(SystemForm, KReopensTheOrderForm) {
    fugal_1::Program p, stopped;
    RunProgram(stopped, Page1 + Times(4, Enter) + TakeOrderData + "K");
    EXPECT_TRUE(Shows(hl::screen(), 2, 16, "++++++++++ EINGABE DER AUFTRAGSDATEN ++++++++++"));
    RunProgram(p, Page1 + Times(4, Enter) + TakeOrderData + "x" "k" + TakeOrderData + "h");
    EXPECT_EQ(p.ResultsReady, "99");
}

// The thickness is taken off A, B and D on every way out: H, or End in either page.
TEST(SystemForm, ThicknessTakenOff) {
    struct Case {
        const char* name;
        pc::Bytes keys;
        float A, B, D;
    } cases[] = {
        {"H", ComputeWith({.Thickness = "3"}), 599, 299, 430},
        {"End on page 2", Page1 + End, 600, 300, 431},
    };
    for (const Case& c : cases) {
        fugal_1::Program p;
        RunProgram(p, c.keys);
        EXPECT_FLOAT_EQ(p.Mean.A, c.A) << c.name;
        EXPECT_FLOAT_EQ(p.Mean.B, c.B) << c.name;
        EXPECT_FLOAT_EQ(p.Mean.D, c.D) << c.name;
        EXPECT_FLOAT_EQ(p.Outside.A, 602) << c.name;
        EXPECT_FLOAT_EQ(p.Outside.D, 433) << c.name;
    }
}

// A thickness not above 0, above 20, or not below the smallest of A, B and D reopens its field,
// also when the order form is left with End.
TEST(OrderForm, ThicknessChecked) {
    struct Case {
        const char* name;
        Fields fields;
        pc::Bytes thickness, leave;
        bool refused;
    } cases[] = {
        {"0", {}, "0", Enter, true},
        {"21", {}, "21", Enter, true},
        {"20", {}, "20", Enter, false},
        {"21 and End", {}, "21", End, true},
        {"cleared", {}, "", Enter, true},
        {"cleared and End", {}, "", End, true},
        {"as thick as B", {.B = "15"}, "15", Enter, true},
        {"thinner than D", {.D = "15"}, "14", Enter, false},
    };
    for (const Case& c : cases) {
        fugal_1::Program p, stopped;
        const pc::Bytes keys = "1" + FieldKeys(c.fields) + Enter + Enter + Home + c.thickness + c.leave;
        RunProgram(stopped, keys);
        const hl::Screen s = hl::screen();
        if (c.refused) {
            // still in the thickness field, the question not yet asked
            EXPECT_NE(s.text(25, 4, 13), "(K)orrigieren") << c.name;
            RunProgram(p, keys + Home + "2" + Enter + Enter + "H");
            EXPECT_EQ(p.Thickness, " 2") << c.name;
        } else {
            RunProgram(p, keys + Enter + "H");
            EXPECT_EQ(p.Thickness, pc::numText(pc::numValue(c.thickness))) << c.name;
        }
        EXPECT_EQ(p.ResultsReady, "99") << c.name;
    }
}

// A twelfth character takes the eleventh place.
TEST(OrderForm, OrderNumberOfElevenPlaces) {
    fugal_1::Program p;
    RunProgram(p, Page1 + Times(4, Enter) + "ABCDEFGHIJKL" + Enter + Times(3, Enter) + "H");
    EXPECT_EQ(p.OrderNo, "ABCDEFGHIJL");
}

}  // namespace
