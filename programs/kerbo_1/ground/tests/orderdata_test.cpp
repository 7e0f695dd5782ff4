/*
 * Runs the order-data form with scripted keys and checks the texts, the way out and the input
 * state it hands back. Each test starts from a Form with usable presets, changes what it is about
 * and passes it through RunForm. The screens kept for each awaited key then show where the cursor
 * stood and what was on view.
 */
#include <gtest/gtest.h>

#include "headless.h"
#include "kerbo_1/ground/orderdata.h"

namespace hl = pc::headless;
namespace key = pc::key;
using pc::Bytes;

namespace {

// Nav starts at 0, which is neither the 1 of the way up nor the 3 of the way on, so a test that
// finds one of these knows the form has set it.
struct Form {
    Bytes OrderNo = "1234/89", Material, Thickness = " 1", Quantity = "1";
    int16_t Nav = 0;
    Bytes InputState = "0", NrText;
    float SmallestDiameter = 0;
    ground::OrderFormVariant variant;
};

// The texts come back into the Form only after the input has returned; a run that ends in any
// other way leaves them as they were. Nav and InputState are handed over directly.
hl::Result RunForm(Form& f, const Bytes& keys) {
    hl::reset();
    hl::setDataFolder(KORVELIN_BIN_DIR);
    hl::keys(keys);
    return hl::run([&] {
        // All five members are of the same type, so a wrong order here would compile unnoticed; it
        // has to follow OrderData.
        ground::OrderData order{f.OrderNo, f.Material, f.Thickness, f.Quantity, f.NrText};
        ground::EnterOrderData(order, f.Nav, f.InputState, f.SmallestDiameter, f.variant);
        f.OrderNo = order.OrderNo, f.Material = order.Material, f.Thickness = order.Thickness;
        f.Quantity = order.Quantity, f.NrText = order.NrText;
    });
}

const Bytes Enter = key::Enter;
// Into the thickness field with the presets kept: order number, then material number 0.
const Bytes ToThickness = Enter + Enter;

}  // namespace

TEST(OrderData, PresetsEnterThrough) {
    Form f;
    auto r = RunForm(f, ToThickness + Enter + Enter);
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(f.OrderNo, "1234/89");
    EXPECT_EQ(f.Thickness, " 1");
    EXPECT_EQ(f.Quantity, "1");
    EXPECT_EQ(f.Nav, 3);
    EXPECT_EQ(f.InputState, "0");
    auto first = hl::waits().front();
    EXPECT_EQ(first.text(2, 16, 47), "++++++++++ EINGABE DER AUFTRAGSDATEN ++++++++++");
    EXPECT_EQ(first.text(5, 26, 7), "1234/89");
    EXPECT_EQ(first.text(7, 4, 28), pc::cp("   Blechstärke     :   1. mm"));
    EXPECT_EQ(first.text(8, 4, 26), pc::cp("   Stückzahl       :  1.. "));
    EXPECT_EQ(first.cursorRow, 5);
}

TEST(OrderData, OrderNumberLabelAndWidthFollowTheVariant) {
    struct Case {
        int16_t width;
        Bytes field;  // columns 26 to 37 while the order number is edited
    } cases[] = {{12, "1234/89....."}, {11, "1234/89.... "}};
    // The number has seven characters, so width 12 leaves five dots and width 11 four dots and a
    // blank.
    for (const auto& c : cases) {
        Form f;
        f.variant.OrderNoWidth = c.width;
        RunForm(f, key::End);
        auto s = hl::waits().front();
        EXPECT_EQ(s.text(5, 4, 22), "   Auftrags-Nr.    :  ") << c.width;
        EXPECT_EQ(s.text(5, 26, 12), c.field) << c.width;

        Form g;
        g.OrderNo = "";
        g.variant.OrderNoWidth = c.width;
        // Fourteen letters are typed. Width 12 keeps A to K and then N, width 11 keeps A to J and
        // then N.
        RunForm(g, "ABCDEFGHIJKLMN" + Enter + key::End);
        // the last place takes every further character
        EXPECT_EQ(g.OrderNo, Bytes("ABCDEFGHIJKLMN").substr(0, static_cast<size_t>(c.width) - 1) + "N") << c.width;
    }
}

TEST(OrderData, ThicknessOutsideItsRangeReopensSilently) {
    struct Case {
        const char* what;
        Bytes typed;
        float smallest;
    } cases[] = {
        {"zero", "0", 0},
        {"above 20", "25", 0},
        {"negative", "-1", 0},
        {"as large as the smaller diameter", "10", 10},
        {"larger than the smaller diameter", "12", 10},
    };
    for (const auto& c : cases) {
        Form f;
        f.SmallestDiameter = c.smallest;
        // the refused value, then 3 in the reopened field, then the quantity 7
        RunForm(f, ToThickness + key::Home + c.typed + Enter + key::Home + "3" + Enter + key::Home + "7" + Enter);
        EXPECT_EQ(f.Thickness, " 3") << c.what;
        EXPECT_EQ(f.Quantity, "7") << c.what;
        auto& w = hl::waits();
        // The script ends with the six keys Home, 3, Enter, Home, 7 and Enter, one wait for each,
        // so the sixth wait from the end is the first after the refusal.
        const auto& afterRefusal = w[w.size() - 6];  // the Home that opens the second try
        EXPECT_EQ(afterRefusal.cursorRow, 7) << c.what;
        EXPECT_EQ(afterRefusal.text(7, 32, 28), Bytes(28, ' ')) << c.what;  // no message
    }
}

TEST(OrderData, ThicknessWithinItsRangeIsTaken) {
    struct Case {
        Bytes typed, text;
        float smallest;
    } cases[] = {{"20", " 20", 0}, {".5", " .5", 0}, {"9.9", " 9.9", 10}};
    // 20 is the upper limit and still passes, and 9.9 lies just below the diameter of 10. The text
    // is kept as typed behind a blank, so .5 gets no leading zero.
    for (const auto& c : cases) {
        Form f;
        f.SmallestDiameter = c.smallest;
        RunForm(f, ToThickness + key::Home + c.typed + Enter + Enter);
        EXPECT_EQ(f.Thickness, c.text);
        EXPECT_EQ(f.Nav, 3);
    }
}

TEST(OrderData, EndWithABadThicknessReopensItsField) {
    struct Case {
        const char* what;
        Bytes toEnd;
    } cases[] = {
        {"End in the thickness field", ToThickness + key::Home + "0" + key::End},
        {"End in the quantity field", ToThickness + key::Home + "0" + key::Up + key::End},
        {"End in the order number", ToThickness + key::Home + "25" + key::Up + key::Up + key::End},
    };
    // Up leaves the bad thickness without reopening it, but End from a field further up still
    // brings the cursor back to row 7. There 2 is accepted and the second End closes the form.
    for (const auto& c : cases) {
        Form f;
        auto r = RunForm(f, c.toEnd + key::Home + "2" + key::End);
        EXPECT_TRUE(r.returned) << c.what;
        EXPECT_EQ(f.Thickness, " 2") << c.what;
        EXPECT_EQ(f.Nav, 3) << c.what;
        EXPECT_EQ(hl::waits().back().cursorRow, 7) << c.what;
    }
}

TEST(OrderData, UpFromTheOrderNumberGoesBack) {
    Form f;
    // Without Home the X is added to the preset, and leaving upwards keeps it.
    auto r = RunForm(f, "X" + key::Up);
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(f.Nav, 1);
    EXPECT_EQ(f.OrderNo, "1234/89X");
    EXPECT_EQ(f.InputState, "0");
}

TEST(OrderData, EmptyThicknessEndsTheInputWhereTheVariantTestsIt) {
    // End closes the form in both cases with the same Nav; only the input state tells them apart.
    for (bool tests : {true, false}) {
        Form f;
        f.Thickness = "";
        f.variant.EmptyThicknessEndsInput = tests;
        auto r = RunForm(f, key::End);
        EXPECT_TRUE(r.returned);
        EXPECT_EQ(f.Nav, 3);
        EXPECT_EQ(f.InputState, tests ? "77" : "0");
    }
}

TEST(OrderData, MaterialChosenFromTheList) {
    Form f;
    // The keys pass the order number, choose 3 as the material, then pass thickness and quantity.
    // The name comes back padded with blanks to the eleven columns of its field.
    RunForm(f, Enter + "3" + Enter + Enter + Enter);
    EXPECT_EQ(f.Material, "DC01       ");
    EXPECT_EQ(f.NrText, " 3");
    EXPECT_EQ(hl::screen().text(6, 26, 11), "DC01       ");
    // Up from the material goes back to the order number
    Form g;
    RunForm(g, Enter + key::Up + key::End);
    EXPECT_EQ(hl::waits().back().cursorRow, 5);
}
