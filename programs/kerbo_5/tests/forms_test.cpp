#include <gtest/gtest.h>

#include "kerbo_5/tests/program_fixture.h"

namespace {
using namespace transition_test;
using kerbo_5::Program;

const char* const Title = "++++++++++ EINGABE DER SYSTEMDATEN ++++++++++";

TEST(SystemData, LabelsAndPresets) {
    Program p;
    RunProgram(p, "1");
    const hl::Screen& s = hl::screen();
    EXPECT_TRUE(Shows(s, 2, 18, Title));
    const struct {
        int row;
        const char* label;
        const char* preset;
    } rows[] = {
        {5, "Stutzenlänge          LS  : ", " 600"},  {6, "Maß (außen)            A  : ", " 552"},
        {7, "Maß (außen)            B  : ", " 252"},  {8, "Durchmesser (außen)   D2  : ", " 323"},
        {9, "Teilung  (8,12,..,48)  T  : ", " 24"},   {10, "Durchmesser (außen)   D1  : ", " 353"},
        {11, "Neigungswinkel         α  : ", " 4"},   {14, "Maß                   HU  : ", " 201"},
        {15, "Maß                   HO  : ", " 351"}, {16, "Achsversatz           VS  : ", " 0"},
    };
    for (const auto& r : rows) {
        EXPECT_TRUE(Shows(s, r.row, 7, r.label)) << r.row;
        EXPECT_TRUE(Shows(s, r.row, 34, r.preset)) << r.row;
    }
    EXPECT_TRUE(Shows(s, 13, 16, "VERSATZANGABEN"));
}

TEST(SystemData, LeavingTakesTheThicknessOff) {
    Program p;
    RunProgram(p, "1" + ThroughSystemData + ThroughOrderData + "H");
    EXPECT_FLOAT_EQ(p.A, 550);
    EXPECT_FLOAT_EQ(p.B, 250);
    EXPECT_FLOAT_EQ(p.D2, 321);
    EXPECT_FLOAT_EQ(p.HU, 200);
    EXPECT_FLOAT_EQ(p.HO, 350);
    EXPECT_FLOAT_EQ(p.R2, 160.5f);
    EXPECT_FLOAT_EQ(p.R1, 176.5f);
    EXPECT_FLOAT_EQ(p.D1, 353);
    EXPECT_FLOAT_EQ(p.LS, 600);
}

// A refused field reopens, with its message beside the field that opens next.
TEST(SystemData, RefusedFields) {
    struct Case {
        const char* what;
        pc::Bytes keys;  // from the form's first field
        int row;         // where the cursor waits
        const char* message;
        int messageRow, messageCol;
    } cases[] = {
        {"LS0", Typed("0"), 5, "*** Fehler *** (LS <= 0)", 5, 48},
        {"T50", Times(4, Enter) + Typed("50"), 9, "*** Fehler *** (Teilung 8,12,..,48)", 9, 43},
        {"T26", Times(4, Enter) + Typed("26"), 9, "*** Fehler *** (Teilung 8,12,..,48)", 9, 43},
        {"B400", Enter + Enter + Typed("400") + Times(3, Enter), 10, "  ** Fehler ** (B > D2)", 10, 48},
        {"Alpha46", Times(6, Enter) + Typed("46"), 11, nullptr, 0, 0},
        {"SocketBelowTheFoot", Typed("100") + Times(5, Enter) + Typed("-40"), 10, "  ** Fehler ** (LS < D2/2)", 10, 48},
        {"HU0", Times(7, Enter) + Typed("0"), 14, nullptr, 0, 0},
        {"VS60", Times(9, Enter) + Typed("60"), 16, "  ** Fehler ** (B/2+VS)>D2/2", 16, 48},
    };
    for (const Case& c : cases) {
        Program p;
        RunProgram(p, "1" + c.keys);
        const hl::Screen& s = hl::screen();
        EXPECT_TRUE(Shows(s, 2, 18, Title)) << c.what;
        EXPECT_EQ(s.cursorRow, c.row) << c.what;
        if (c.message) {
            EXPECT_TRUE(Shows(s, c.messageRow, c.messageCol, c.message)) << c.what;
        }
    }
}

TEST(SystemData, AcceptedAtTheLimits) {
    struct Case {
        const char* what;
        pc::Bytes keys;
    } cases[] = {
        {"T48", Times(4, Enter) + Typed("48") + Times(5, Enter)},
        {"AlphaMinus45", Times(6, Enter) + Typed("-45") + Times(3, Enter)},
    };
    for (const Case& c : cases) {
        Program p;
        RunProgram(p, "1" + c.keys);
        EXPECT_TRUE(Shows(hl::screen(), 2, 16, "++++++++++ EINGABE DER AUFTRAGSDATEN ++++++++++")) << c.what;
    }
}

// The HO field always opens with the rest of A after HU.
TEST(SystemData, HOStartsFromTheRestOfA) {
    Program p;
    RunProgram(p, "1" + Enter + Typed("600") + Times(5, Enter) + Typed("250"));
    EXPECT_TRUE(Shows(hl::screen(), 15, 34, " 350"));
}

// Up in the order data's first field goes back to VS with the texts kept; K goes back to LS with
// the edited texts, not the presets.
TEST(SystemData, BackFromTheOrderDataAndCorrect) {
    Program p;
    RunProgram(p, "1" + Typed("700") + Times(9, Enter) + Up);
    EXPECT_EQ(hl::screen().cursorRow, 16);
    EXPECT_TRUE(Shows(hl::screen(), 5, 35, "700"));
    RunProgram(p, "1" + Typed("700") + Times(9, Enter) + ThroughOrderData + "K");
    EXPECT_EQ(hl::screen().cursorRow, 5);
    EXPECT_TRUE(Shows(hl::screen(), 5, 35, "700"));
}

// End in any field, also after a refused value, leaves unchecked and clears all data.
TEST(SystemData, EndLeavesFromAnyField) {
    for (const pc::Bytes& keys : {pc::Bytes(End), Times(9, Enter) + Typed("60") + End, Times(5, Enter) + End}) {
        Program p;
        RunProgram(p, "1" + keys);
        EXPECT_TRUE(Shows(hl::screen(), 21, 22, "Bitte wählen Sie (1/2/3/4/5/6) :"));
        EXPECT_EQ(p.InputState, "77");
        EXPECT_EQ(p.VS, 0);
    }
}

// A thickness that would leave no mean size of the entered ones keeps the order data open: with HU
// 1, a sheet of 2 leaves nothing of it.
TEST(SystemData, ThicknessMustLeaveEverySize) {
    Program p;
    RunProgram(p, "1" + Times(7, Enter) + Typed("1") + Enter + Enter + Enter + Enter + Enter);
    EXPECT_TRUE(Shows(hl::screen(), 2, 16, "++++++++++ EINGABE DER AUFTRAGSDATEN ++++++++++"));
    EXPECT_EQ(hl::screen().cursorRow, 7);
    RunProgram(p, "1" + Times(7, Enter) + Typed("1") + Enter + Enter + Enter + Enter + Typed("1.5") + Enter + "H");
    EXPECT_FLOAT_EQ(p.HU, 0.25f);
}

}  // namespace
