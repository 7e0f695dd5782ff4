// The order-data form as each transition program opens it, with the size its thickness comes off.
#include <gtest/gtest.h>

#include <functional>

#include "fugal_1/fugal_1.h"
#include "fugal_2/fugal_2.h"
#include "headless.h"
#include "kerbo_5/kerbo_5.h"
#include "keyscript.h"
#include "spitzo/spitzo.h"
#include "testing.h"

namespace {

namespace hl = pc::headless;
using keyscript::Times;
using pc::Bytes;
const Bytes Enter = pc::key::Enter, End = pc::key::End, Home = pc::key::Home, Up = pc::key::Up;

struct Program {
    const char* name;
    // Choice 1 and the system data up to the order number, with a part whose smallest size is
    // the preset thickness itself.
    Bytes toOrderData;
    std::function<void()> run;  // the program's menu on the keys given
};

const Program Programs[] = {
    {"kerbo_5", "1" + Times(7, Enter) + Home + "1" + Enter + Times(2, Enter),  // 2·HU = 2
     [] {
         kerbo_5::Program p;
         kerbo_5::MainMenu(p);
     }},
    {"fugal_1", "1" + Times(4, Enter) + Home + "2" + Enter + Times(6, Enter),  // B = 2
     [] {
         fugal_1::Program p;
         fugal_1::MainMenu(p);
     }},
    {"fugal_2", "1" + Times(4, Enter) + Home + "2" + Enter + Times(6, Enter),  // B1 = 2
     [] {
         fugal_2::Program p;
         fugal_2::MainMenu(p);
     }},
    {"spitzo", "1" + Times(4, Enter) + Home + "1" + Enter + Times(5, Enter),  // D2 = 1, the preset thickness 1
     [] {
         spitzo::Program p;
         spitzo::MainMenu(p);
     }},
};

const Bytes ToThickness = Enter + Enter;  // order number, material number 0
const Bytes TooThick = "*** Fehler *** (zu dick)", Fault = "*** Fehler ***          ", None(24, ' ');

// Where the form keeps the thickness for a reason beyond 0 < s <= 20 on Enter, it says so beside
// the field; the run ends with the keys, in the thickness field, the question not yet asked.
TEST(TransitionOrderData, HeldThicknessIsTold) {
    const struct Case {
        const char* what;
        Bytes keys;  // after the system data
        Bytes message;
    } cases[] = {
        {"too thick for the part, Enter", ToThickness + Enter, TooThick},
        {"too thick for the part, End in the order number", End, TooThick},
        {"too thick for the part, End in the thickness", ToThickness + End, TooThick},
        {"too thick for the part, End in the material", Enter + End, TooThick},
        {"above 20, End", ToThickness + Home + "21" + End, TooThick},
        {"above 20, Enter: silent", ToThickness + Home + "21" + Enter, None},
        {"0, End", ToThickness + Home + "0" + End, Fault},
        {"empty, End", ToThickness + Home + End, Fault},
        {"empty, Enter: silent", ToThickness + Home + Enter, None},
        {"told, then refused silently", ToThickness + Enter + Home + "25" + Enter, None},
    };
    for (const Program& p : Programs) {
        for (const Case& c : cases) {
            kit::RunFresh(p.toOrderData + c.keys, false, p.run);
            const hl::Screen s = hl::screen();
            ASSERT_EQ(s.text(2, 16, 47), "++++++++++ EINGABE DER AUFTRAGSDATEN ++++++++++") << p.name << ": " << c.what;
            EXPECT_EQ(s.text(7, 34, 24), c.message) << p.name << ": " << c.what;
            EXPECT_EQ(s.cursorRow, 7) << p.name << ": " << c.what;
            EXPECT_EQ(s.text(25, 4, 13), "             ") << p.name << ": " << c.what;
        }
    }
}

// The message stands while the field is edited again and goes when it is left; a thickness that
// fits then leaves the form, also with End.
TEST(TransitionOrderData, MessageGoesWhenTheFieldIsLeft) {
    const struct Case {
        const char* what;
        Bytes keys;
        int row;  // where the cursor waits
    } cases[] = {
        {"a thinner sheet", ToThickness + Enter + Home + "0.5" + Enter, 8},
        {"up to the material", End + Up, 6},
        {"a thinner sheet and End", End + Home + "0.5" + End, 25},
    };
    for (const Program& p : Programs) {
        for (const Case& c : cases) {
            kit::RunFresh(p.toOrderData + c.keys, false, p.run);
            // as the last key was read
            EXPECT_EQ(hl::waits().back().text(7, 34, 24), TooThick) << p.name << ": " << c.what;
            const hl::Screen s = hl::screen();
            EXPECT_EQ(s.text(7, 34, 24), None) << p.name << ": " << c.what;
            EXPECT_EQ(s.cursorRow, c.row) << p.name << ": " << c.what;
        }
    }
}

}  // namespace
