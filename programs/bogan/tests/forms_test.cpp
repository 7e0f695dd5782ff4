#include <gtest/gtest.h>

#include "bogan/bogan.h"
#include "bogan/tests/keys.h"

using namespace bogan_test;

namespace {

struct FormRun {
    bogan::Program p;
    int16_t state = -1;
    pc::headless::Result result;
};

// Runs the segment-data form on a fresh program with the given keys.
FormRun runForm(const Bytes& keys) {
    pc::headless::reset();
    pc::headless::setDataFolder(KORVELIN_BIN_DIR);
    pc::headless::keys(keys);
    FormRun r;
    r.result = pc::headless::run([&] { bogan::EnterSystemData(r.p, r.state); });
    return r;
}

// The text shown in a segment field (the editable places from column 36).
Bytes shown(const pc::headless::Screen& s, int row, int width = 6) { return s.text(row, 36, width); }

TEST(SegmentForm, PresetsAccepted) {
    FormRun r = runForm(presetsThroughOrderData() + "H");
    ASSERT_TRUE(r.result.returned);
    EXPECT_EQ(r.state, 0);
    EXPECT_FLOAT_EQ(r.p.D, 323);
    EXPECT_FLOAT_EQ(r.p.R, 400);
    EXPECT_FLOAT_EQ(r.p.N, 3);
    EXPECT_FLOAT_EQ(r.p.BETA, 60);
    EXPECT_FLOAT_EQ(r.p.ALPHA, 15);
    EXPECT_EQ(r.p.T, 24);
    EXPECT_EQ(r.p.Thickness, " 1");

    const auto& first = pc::headless::waits().front();
    EXPECT_EQ(first.text(2, 17, 46), "++++++++++ EINGABE DER SEGMENTDATEN ++++++++++");
    EXPECT_EQ(first.text(6, 7, 38), pc::cp("Rohrdurchmesser  (außen)  :  323... mm"));
    EXPECT_EQ(first.text(14, 7, 40), pc::cp("Winkel  α                 :  15.... Grad"));
    EXPECT_EQ(first.text(16, 7, 32), "Teilung   (8,12,..,96)   :   24 ");
    auto last = pc::headless::screen();
    EXPECT_EQ(last.text(25, 4, 39), "(K)orrigieren, (H)auptmenue [ K/H ] : H");
}

// Typed values leave the fields in step: β spans 2N - 2 cut angles.
TEST(SegmentForm, BetaAndAlphaCoupled) {
    struct Case {
        const char* n;
        const char* beta;   // typed in the β field, or nullptr
        const char* alpha;  // typed in the α field afterwards, or nullptr
        Bytes alphaText, betaText;
        float BETA;
    } cases[] = {
        {"3", "60", nullptr, " 15", " 60", 60}, {"3", "90", nullptr, " 22.5", " 90", 90},
        {"3", nullptr, "20", " 20", " 80", 80}, {"2", "60", nullptr, " 30", " 60", 60},
        {"2", nullptr, "25", " 25", " 50", 50}, {"12", "176", nullptr, " 8", " 176", 176},
        {"1", "45", nullptr, " 45", " 45", 45}, {"1", nullptr, "30", " 30", " 30", 30},
        {"1", "45", "30", " 30", " 30", 30},    {".5", "40", nullptr, " 40", " 40", 40},
    };
    for (const auto& c : cases) {
        Bytes k = Times(2, key::Enter) + entry(c.n) + (c.beta ? entry(c.beta) : key::Enter) +
                  (c.alpha ? entry(c.alpha) : key::Enter);
        FormRun r = runForm(k);
        SCOPED_TRACE(std::string("N ") + c.n);
        EXPECT_EQ(r.p.FieldText[bogan::FieldAlpha], c.alphaText);
        EXPECT_EQ(r.p.FieldText[bogan::FieldBeta], c.betaText);
        EXPECT_FLOAT_EQ(r.p.BETA, c.BETA);
        // the screen at the T field: β shown as it now stands
        auto s = pc::headless::screen();
        EXPECT_EQ(s.cursorRow, RowT);
        EXPECT_EQ(shown(s, RowBeta), c.betaText.substr(1) + Bytes(7 - c.betaText.size(), ' '));
    }
}

TEST(SegmentForm, AlphaFieldShowsCoupledTextWhenOpened) {
    // β 90 with N 3: the α field opens with 22.5
    FormRun r = runForm(Times(3, key::Enter) + entry("90") + key::Up);
    const auto& atAlpha = pc::headless::waits().back();
    EXPECT_EQ(shown(atAlpha, RowAlpha), "22.5..");
    // the copy happens whatever key left the field: Up from β to N as well
    r = runForm(Times(3, key::Enter) + key::Home + "100" + key::Up);
    EXPECT_EQ(r.p.FieldText[bogan::FieldAlpha], " 25");
    EXPECT_EQ(pc::headless::screen().cursorRow, RowN);
}

TEST(SegmentForm, ShorterBetaLeavesNoOldDigit) {
    // β 120 then α 20 with N 3: β becomes 80, not 800 on the screen
    FormRun r = runForm(Times(3, key::Enter) + entry("120") + entry("20"));
    EXPECT_EQ(shown(pc::headless::screen(), RowBeta), "80    ");
}

// A refused value keeps the user on the field (α: sends him back to β), with or without message.
TEST(SegmentForm, RefusedValues) {
    struct Case {
        Bytes keys;
        int waitRow;
        Bytes messageRow;  // row 6 from column 50 or row 16 from column 43, as expected
    } cases[] = {
        {entry("0"), RowD, "*** Fehler *** (X <= 0)"},
        {entry("-5"), RowD, "*** Fehler *** (X <= 0)"},
        {entry("1"), RowR, ""},
        {key::Enter + entry("161"), RowR, ""},
        {key::Enter + entry("161.5"), RowN, ""},
        {Times(2, key::Enter) + entry("0"), RowN, ""},
        {Times(2, key::Enter) + entry("13"), RowN, ""},
        {Times(2, key::Enter) + entry("12"), RowBeta, ""},
        {Times(3, key::Enter) + entry("0"), RowBeta, ""},
        {Times(3, key::Enter) + entry("181"), RowBeta, ""},
        {Times(3, key::Enter) + entry("180"), RowAlpha, ""},
        {Times(4, key::Enter) + entry("75"), RowBeta, ""},
        {Times(4, key::Enter) + entry("0"), RowBeta, ""},
        {Times(4, key::Enter) + entry("70"), RowT, ""},
        {Times(5, key::Enter) + entry("10"), RowT, "*** Fehler *** (Teilung 8,12,..96)"},
        {Times(5, key::Enter) + entry("4"), RowT, "*** Fehler *** (Teilung 8,12,..96)"},
        {Times(5, key::Enter) + entry("100"), RowT, "*** Fehler *** (Teilung 8,12,..96)"},
        {Times(5, key::Enter) + entry("98"), RowT, "*** Fehler *** (Teilung 8,12,..96)"},
    };
    for (const auto& c : cases) {
        runForm(c.keys);
        auto s = pc::headless::screen();
        SCOPED_TRACE(pc::utf8(c.keys));
        EXPECT_EQ(s.cursorRow, c.waitRow);
        Bytes d = s.text(RowD, 50, 30), t = s.text(RowT, 43, 37);
        Bytes expect = c.messageRow;
        bool onT = c.waitRow == RowT;
        EXPECT_EQ(onT ? t : d, expect + Bytes((onT ? 37 : 30) - expect.size(), ' '));
        EXPECT_EQ(onT ? d : t, Bytes(onT ? 30 : 37, ' '));
    }
}

TEST(SegmentForm, AcceptedTakesWholeDivisionsAndClearsMessages) {
    FormRun r = runForm(entry("0") + entry("300") + Times(4, key::Enter) + entry("10") + entry("8.5"));
    auto s = pc::headless::screen();
    EXPECT_EQ(r.p.T, 8);
    EXPECT_EQ(s.text(RowD, 50, 30), Bytes(30, ' '));
    EXPECT_EQ(s.text(2, 16, 47), "++++++++++ EINGABE DER AUFTRAGSDATEN ++++++++++");
    EXPECT_EQ(s.text(5, 4, 34), "   Auftrags-Nr.    :  ........... ");
}

TEST(SegmentForm, AlphaRefusalBringsTheScaledBetaBack) {
    // α 75 with N 3 makes β 300; β is refused until it is put right
    FormRun r = runForm(Times(4, key::Enter) + entry("75") + key::Enter + entry("90"));
    EXPECT_FLOAT_EQ(r.p.BETA, 90);
    EXPECT_EQ(pc::headless::waits()[8].cursorRow, RowBeta);
    EXPECT_EQ(shown(pc::headless::waits()[8], RowBeta), "300...");
    EXPECT_EQ(pc::headless::screen().cursorRow, RowAlpha);
}

TEST(SegmentForm, EndThenQuestion) {
    // End from any field asks K/H; K restarts with every preset, H leaves with 66
    FormRun r = runForm(entry("400") + entry("500") + key::End + "x" + "H");
    ASSERT_TRUE(r.result.returned);
    EXPECT_EQ(r.state, bogan::NoInput);
    EXPECT_FLOAT_EQ(r.p.D, 400);

    r = runForm(entry("400") + key::End + "k");
    auto s = pc::headless::screen();
    EXPECT_EQ(shown(s, RowD), "323...");
    EXPECT_EQ(s.cursorRow, RowD);
    EXPECT_EQ(s.text(25, 42, 1), " ") << "the question is gone with the redrawn form";

    r = runForm(key::End + "K" + presetsThroughOrderData() + "h");
    EXPECT_TRUE(r.result.returned);
    EXPECT_EQ(r.state, 0);
}

TEST(SegmentForm, CorrectionRestartsFromPresets) {
    FormRun r =
        runForm(entry("400") + Times(5, key::Enter) + entry("7/89") + key::Enter + entry("2") + entry("5") + "K");
    auto s = pc::headless::screen();
    EXPECT_EQ(shown(s, RowD), "323...");
    EXPECT_EQ(r.p.Thickness, " 1");
    EXPECT_EQ(r.p.OrderNo, "7/89") << "the order data are not preset";
    EXPECT_EQ(r.p.Quantity, "5");
}

TEST(SegmentForm, UpFromOrderNumberKeepsTheEditedTexts) {
    // D 400, R 500, N 2, α 20 (β 40), T 16; thickness 2 typed; back up to the order number and out
    Bytes k = entry("400") + entry("500") + entry("2") + key::Enter + entry("20") + entry("16") + key::Enter +
              key::Enter + entry("2") + key::Up + key::Up + key::Up + key::Up;
    FormRun r = runForm(k);
    auto s = pc::headless::screen();
    EXPECT_EQ(s.cursorRow, RowT);
    EXPECT_EQ(shown(s, RowD), "400...");
    EXPECT_EQ(shown(s, RowR), "500...");
    EXPECT_EQ(shown(s, RowN), "2.....");
    EXPECT_EQ(shown(s, RowBeta), "40....");
    EXPECT_EQ(shown(s, RowAlpha), "20....");
    EXPECT_EQ(shown(s, RowT, 3), "16.");

    r = runForm(k + Times(5, key::Enter) + "H");
    EXPECT_EQ(r.state, 0);
    EXPECT_FLOAT_EQ(r.p.D, 400);
    EXPECT_FLOAT_EQ(r.p.BETA, 40);
    EXPECT_FLOAT_EQ(r.p.ALPHA, 20);
    EXPECT_EQ(r.p.T, 16);
    EXPECT_EQ(r.p.Thickness, " 2");
    // Up from T goes on to α
    r = runForm(k + key::Up);
    EXPECT_EQ(pc::headless::screen().cursorRow, RowAlpha);
}

TEST(SegmentForm, ThicknessBelowTheDiameter) {
    // D 12: a thickness of 15 passes the 20 mm limit but not the diameter
    FormRun r = runForm(entry("12") + Times(5, key::Enter) + Times(2, key::Enter) + entry("15"));
    EXPECT_EQ(pc::headless::screen().cursorRow, 7);
    r = runForm(entry("12") + Times(5, key::Enter) + Times(2, key::Enter) + entry("15") + entry("9.5") + key::Enter +
                "H");
    EXPECT_EQ(r.state, 0);
    EXPECT_EQ(r.p.Thickness, " 9.5");
}

}  // namespace

TEST(SegmentForm, CoupledBetaStaysInsideItsField) {
    // N 4 and α 16.667: β is 6 × 16.667, whose number text is longer than the six places
    const Bytes coupled = Times(2, key::Enter) + entry("4") + key::Enter + entry("16.667");
    struct Case {
        const char* what;
        Bytes keys;  // ending in the T field
    } cases[] = {
        {"printed after α", coupled},
        {"drawn again after Up from the order number", coupled + key::Enter + key::Up},
    };
    for (const auto& c : cases) {
        FormRun r = runForm(c.keys);
        const auto s = pc::headless::screen();
        EXPECT_EQ(s.cursorRow, RowT) << c.what;
        EXPECT_EQ(s.text(RowBeta, 35, 12), " 100.00 Grad") << c.what;
        EXPECT_EQ(r.p.FieldText[bogan::FieldBeta], " 100.002") << c.what;
    }
}
