#include <gtest/gtest.h>

#include "fixture.h"

using namespace spitzo::test;

namespace {

// The form on its own, from a program as after its start.
hl::Result RunForm(spitzo::Program& p, const Bytes& keys) {
    return kit::RunFresh(keys, false, [&] {
        p.PI = 3.1416f;
        InitDisplay(p.Display);
        spitzo::EnterSystemData(p);
    });
}

TEST(Form, ThePagesAndThePresets) {
    spitzo::Program p;
    RunForm(p, Enters(6) + Enters(4) + OrderThrough);
    const auto& page1 = At(0);
    EXPECT_TRUE(Shows(page1, 5, 4, "1. DEFINITION DER FLÄCHENMITTELPUNKTE DER 2. KREISFLÄCHE"));
    EXPECT_TRUE(Shows(page1, 6, 4, "   (Lage im globalen System)"));
    EXPECT_TRUE(Shows(page1, 12, 4, "2. FESTLEGUNG DER ANSCHLUSSDURCHMESSER"));
    EXPECT_TRUE(Shows(page1, 8, 7, "X-Koordinate    XP  :  "));
    EXPECT_TRUE(Shows(page1, 14, 7, "Durchmesser (außen)  D1  :  "));
    EXPECT_TRUE(Shows(page1, 16, 7, "Teilung (8,12,..,96)  T  :  "));
    const auto& page2 = At(6);
    EXPECT_TRUE(Shows(page2, 5, 4, "3. MODIFIZIERUNG DER LOKALEN SYSTEME"));
    EXPECT_TRUE(Shows(page2, 7, 4, "   Kreisquerschnitt 1"));
    EXPECT_TRUE(Shows(page2, 12, 4, "   Kreisquerschnitt 2"));
    EXPECT_TRUE(Shows(page2, 15, 7, "Drehung um die Z-Achse (PSI2) :  ..... Grad"));
    EXPECT_TRUE(Shows(At(10), 5, 4, "   Auftrags-Nr."));
    EXPECT_EQ(p.InputState, "0");
    EXPECT_EQ(p.XP, 600);
    EXPECT_EQ(p.YP, 100);
    EXPECT_EQ(p.ZP, 0);
    EXPECT_EQ(p.Outside.D1, 621);
    EXPECT_EQ(p.Outside.D2, 401);
    EXPECT_EQ(p.Mean.D1, 620);  // the thickness 1 taken off
    EXPECT_EQ(p.Mean.D2, 400);
    EXPECT_EQ(p.T, 24);
    EXPECT_EQ(p.Thickness, " 1");
}

// The rows of the fields XP, YP, ZP, D1, D2, T, PHI1, PSI1, PHI2, PSI2.
const int FieldRows[] = {8, 9, 10, 14, 15, 16, 9, 10, 14, 15};

TEST(Form, RefusedValuesReopenTheirField) {
    struct Case {
        const char* what;
        Bytes keys;    // from the first field
        int field;     // where the form stands afterwards: its index of FieldText
        int messageRow;
        const char* message;  // beside the field, "" for none
    } cases[] = {
        {"XP 0", Retype("0"), 0, 8, "*** Fehler *** (X <= 0)"},
        {"XP 0 left upwards", Home + "0" + Up, 0, 8, ""},
        {"D2 above D1", Enters(4) + Retype("622"), 4, 15, ""},
        {"D1 0", Enters(3) + Retype("0"), 3, 14, ""},
        {"T 26", Enters(5) + Retype("26"), 5, 16, "*** Fehler *** (Teilung 8,12,..,96)"},
        {"T 100", Enters(5) + Retype("100"), 5, 16, "*** Fehler *** (Teilung 8,12,..,96)"},
        {"T 25.9 taken as 25", Enters(5) + Retype("25.9"), 5, 16, "*** Fehler *** (Teilung 8,12,..,96)"},
        {"PHI1 40.5", Enters(6) + Retype("40.5"), 6, 9, ""},
        {"PSI2 -41", Enters(9) + Retype("-41"), 9, 15, ""},
    };
    for (const auto& c : cases) {
        spitzo::Program p;
        RunForm(p, c.keys + "x");
        const auto& s = hl::waits().back();  // the field reopened, its cursor on the x
        EXPECT_EQ(s.cursorRow, FieldRows[c.field]) << c.what;
        const Bytes m = c.message;
        if (m.empty()) {
            EXPECT_EQ(s.row(c.messageRow).find("Fehler"), Bytes::npos) << c.what;
        } else {
            EXPECT_EQ(s.text(c.messageRow, 43, 37), m + Bytes(37 - m.size(), ' ')) << c.what;
        }
    }
}

TEST(Form, LimitsAccepted) {
    struct Case {
        const char* what;
        Bytes keys;
        int16_t T;
        float PHI1, PSI2;  // as typed
    } cases[] = {
        {"D2 = D1", Enters(4) + Retype("621") + Enter, 24, 0, 0},
        {"T 8", Enters(5) + Retype("8"), 8, 0, 0},
        {"T 96", Enters(5) + Retype("96"), 96, 0, 0},
        {"angles at 40", Enters(6) + Retype("40") + Enters(2) + Retype("-40"), 24, 40, -40},
        {"PHI1 10", Enters(6) + Retype("10") + Enters(3), 24, 10, 0},
    };
    for (const auto& c : cases) {
        spitzo::Program p;
        const Bytes keys = c.keys;
        // the rest of the form with Enter, whatever field the case left it at
        auto r = RunForm(p, keys + Enters(12) + OrderThrough);
        EXPECT_TRUE(r.returned) << c.what;
        EXPECT_EQ(p.InputState, "0") << c.what;
        EXPECT_EQ(p.T, c.T) << c.what;
        EXPECT_EQ(p.Turn.Degrees.PHI1, c.PHI1) << c.what;
        EXPECT_EQ(p.Turn.Degrees.PSI2, c.PSI2) << c.what;
    }
}

TEST(Form, WaysBackOpenTheLastFieldOfThePageBefore) {
    spitzo::Program p;
    // up from PHI1 to page 1 at T, down again, through page 2, up from the order number
    RunForm(p, Enters(6) + Up + "x");
    EXPECT_EQ(hl::waits().back().cursorRow, 16);
    EXPECT_TRUE(Shows(hl::waits().back(), 12, 4, "2. FESTLEGUNG DER ANSCHLUSSDURCHMESSER"));
    spitzo::Program q;
    RunForm(q, Enters(6) + Enters(4) + Up + "x");
    EXPECT_EQ(hl::waits().back().cursorRow, 15);
    EXPECT_TRUE(Shows(hl::waits().back(), 5, 4, "3. MODIFIZIERUNG DER LOKALEN SYSTEME"));
    EXPECT_EQ(q.BackToLastField, 0);
}

TEST(Form, EndLeavesWithNoInputAndMeanDiameters) {
    for (int field : {0, 5, 8}) {
        spitzo::Program p;
        auto r = RunForm(p, Enters(field) + End);
        EXPECT_TRUE(r.returned) << field;
        EXPECT_EQ(p.InputState, "77") << field;
        EXPECT_EQ(p.Mean.D1, field > 3 ? 620 : -1) << field;  // D1 not yet read is 0, less the thickness
    }
}

TEST(Form, AThicknessThatLeavesNoMeanCircleIsRefused) {
    // D2 of 10 outside: a thickness of 10 would make it 0, of 9.9 leaves 0.1 mm
    const Bytes toThickness = Enters(4) + Retype("10") + Enter + Enters(4) + Enters(2);
    struct Case {
        const char* thickness;
        bool accepted;
    } cases[] = {{"10", false}, {"9.9", true}, {"15", false}, {"21", false}};
    for (const auto& c : cases) {
        spitzo::Program p;
        auto r = RunForm(p, toThickness + Retype(c.thickness) + Enter + "H" + "x");
        EXPECT_EQ(r.returned, c.accepted) << c.thickness;
        if (c.accepted) {
            EXPECT_GT(p.Mean.D2, 0) << c.thickness;
        } else {
            EXPECT_EQ(hl::waits().back().cursorRow, 7) << c.thickness;  // the thickness field again
        }
    }
    // End from the order form does not get round it
    spitzo::Program p;
    auto r = RunForm(p, toThickness + Home + "10" + End + "x");
    EXPECT_FALSE(r.returned);
    EXPECT_EQ(hl::waits().back().cursorRow, 7);
}

}  // namespace
