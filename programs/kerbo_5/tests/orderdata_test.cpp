/*
 * Runs the order-data form by itself on scripted keys and checks its labels, the ways out of it
 * and the thicknesses that hold it open. Each case goes through RunForm, which resets the headless
 * machine, so the screens a test reads afterwards belong to the latest run.
 */
#include "kerbo_5/orderdata.h"

#include <gtest/gtest.h>

#include "headless.h"

namespace {

namespace hl = pc::headless;
namespace key = pc::key;
using pc::Bytes;

// What one run leaves behind. If returned is still false, the keys ran out while the form was
// waiting for more.
struct FormRun {
    ground::OrderData order{"1234/89", "", " 2", "1", ""};
    int16_t Nav = 0;
    bool returned = false;
};

// The given thickness replaces the " 2" of FormRun before the form opens. SmallestSize 0 sets no
// limit by the part: a thickness of 20 still leaves the form then.
FormRun RunForm(const Bytes& keys, float SmallestSize = 0, const Bytes& thickness = " 2") {
    FormRun r;
    r.order.Thickness = thickness;
    hl::reset();
    hl::setDataFolder(KORVELIN_BIN_DIR);
    hl::keys(keys);
    r.returned = hl::run([&] { kerbo_5::EnterOrderData(r.order, r.Nav, SmallestSize); }).returned;
    return r;
}

const Bytes Enter = key::Enter, Home = key::Home, End = key::End, Up = key::Up;
// From the order number into the thickness field, material number 0 kept.
const Bytes ToThickness = Enter + Enter;

TEST(TransitionOrderData, LabelsAndWidths) {
    RunForm(End);
    const hl::Screen& s = hl::waits().front();
    EXPECT_EQ(s.text(2, 16, 47), "++++++++++ EINGABE DER AUFTRAGSDATEN ++++++++++");
    EXPECT_EQ(s.text(5, 4, 34), pc::cp("   Auftrags-Nr.    :  1234/89.... "));
    EXPECT_EQ(s.text(7, 4, 28), pc::cp("   Blechstärke     :   2. mm"));
    // The field has 11 places. K, L, M and N are typed one after the other into the last one, so N
    // is what remains.
    FormRun r = RunForm(Home + "ABCDEFGHIJKLMN" + Enter + End);
    EXPECT_EQ(r.order.OrderNo, "ABCDEFGHIJN");  // no 12th place
}

TEST(TransitionOrderData, WaysOut) {
    struct Case {
        const char* what;
        Bytes keys;
        int16_t nav;
    } cases[] = {
        {"EndInTheOrderNumber", End, 3},
        {"UpInTheOrderNumber", Up, 1},
        {"UpInTheMaterialGoesToTheOrderNumber", Enter + Up + Up, 1},
        {"Completed", ToThickness + Enter + Enter, 3},
    };
    for (const Case& c : cases) {
        FormRun r = RunForm(c.keys);
        EXPECT_TRUE(r.returned) << c.what;
        EXPECT_EQ(r.Nav, c.nav) << c.what;
    }
}

// A thickness outside 0 < s <= 20, or one that would leave no mean size, keeps the form open,
// whichever way it is left: the run ends with the keys, in the thickness field. Only the refusal
// of 0 < s <= 20 on Enter is silent; every other hold is told beside the field.
TEST(TransitionOrderData, ThicknessMustFitToLeave) {
    // Each text fills the 24 places read beside the field. The blanks after the shorter message
    // thus also prove that no "(zu dick)" stands there.
    const Bytes TooThick = "*** Fehler *** (zu dick)", Fault = "*** Fehler ***          ", None(24, ' ');
    struct Case {
        const char* what;
        Bytes thickness, keys;
        float smallest;
        bool leaves;
        Bytes message = {};
    } cases[] = {
        {"Zero", " 2", ToThickness + Home + "0" + Enter, 0, false, None},
        {"TwentyOne", " 2", ToThickness + Home + "21" + Enter, 0, false, None},
        {"Empty", " 2", ToThickness + Home + Enter, 0, false, None},
        {"Twenty", " 2", ToThickness + Home + "20" + Enter + Enter, 0, true},
        {"EndWithAWrongOne", " 2", ToThickness + Home + "21" + End, 0, false, TooThick},
        {"EndWithZero", " 2", ToThickness + Home + "0" + End, 0, false, Fault},
        {"EndWithAnEmptyOne", "", End, 0, false, Fault},
        {"AsThickAsTheSmallestSize", " 2", ToThickness + Home + "10" + Enter, 10, false, TooThick},
        {"EndAsThickAsTheSmallestSize", " 10", End, 10, false, TooThick},
        {"AboveTwentyAndTheSmallestSize", " 2", ToThickness + Home + "25" + Enter, 10, false, None},
        {"ThinnerThanTheSmallestSize", " 2", ToThickness + Home + "9" + Enter + Enter, 10, true},
    };
    // The range is checked before the part: with a smallest size of 10, Enter on 25 is refused
    // silently, 10 is told as too thick and 9 passes.
    for (const Case& c : cases) {
        FormRun r = RunForm(c.keys, c.smallest, c.thickness);
        EXPECT_EQ(r.returned, c.leaves) << c.what;
        if (!c.leaves) {
            EXPECT_EQ(hl::screen().cursorRow, 7) << c.what;
            EXPECT_EQ(hl::screen().text(7, 34, 24), c.message) << c.what;
        }
    }
}

}  // namespace
