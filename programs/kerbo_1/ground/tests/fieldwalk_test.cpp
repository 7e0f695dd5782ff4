#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "headless.h"
#include "kerbo_1/ground/fieldwalk.h"
#include "keyscript.h"

namespace hl = pc::headless;
namespace key = pc::key;
using keyscript::Times;
using pc::Bytes;

namespace {

const Bytes Enter = key::Enter;
// Home comes first so that the value replaces the preset instead of being added to it: Type("12")
// on " 1" leaves " 12".
Bytes Type(const Bytes& value) { return key::Home + value + Enter; }

// Three fields: A refuses 0 with a message, C refuses 9 by reopening A, B has no check.
const ground::FormField Fields[] = {
    {5, 20, 4, "A : ....", " 1", 40, 10},
    {6, 20, 4, "B : ....", " 2"},
    {8, 20, 4, "C : ....", " 3"},
};
const ground::FormText Heading[] = {{4, 3, "HEADING"}};

// What one walk leaves behind. The values start at 0, so a field the walk never stores reads 0.
struct Walk {
    std::array<Bytes, 3> texts;
    std::array<float, 3> values{};
    std::vector<int> opened;  // every field as it is opened, in order
    ground::WalkEnd end = ground::WalkEnd::Accepted;
    hl::Result result;
};

// Fills the texts from the presets of Fields, so every call starts from " 1", " 2" and " 3". The
// hooks write into the local record by reference, and the page that holds them ends with the call.
Walk RunWalk(const Bytes& keys, int first = 0, bool upLeaves = false, bool cut = false) {
    Walk w;
    ground::FormPresets(Fields, w.texts);
    // The members are given by position: after the two flags come the hook that stores a value,
    // the one that refuses it and the one told of each opening.
    const ground::FormPage page{"TITLE",
                                Heading,
                                Fields,
                                upLeaves,
                                cut,
                                [&](int f, float v) { w.values[static_cast<size_t>(f)] = v; },
                                [&](int f, int& reopen) {
                                    // Reopen is left as it came, so the walk stays on A. The check
                                    // reads the stored value, so storing has to come before
                                    // refusing.
                                    if (f == 0 && w.values[0] == 0)
                                        return ground::ShowFieldMessage(Fields[0], "bad A"), true;
                                    // True refuses the value, and reopen names the field to go to,
                                    // here A in place of C itself.
                                    if (f == 2 && w.values[2] == 9) return reopen = 0, true;
                                    return false;
                                },
                                [&](int f) { w.opened.push_back(f); }};
    hl::reset();
    hl::keys(keys);
    w.result = hl::run([&] { w.end = ground::WalkFormPage(page, w.texts, first); });
    return w;
}

}  // namespace

TEST(FieldWalk, WaysThroughAPage) {
    struct Case {
        const char* what;
        Bytes keys;
        int first;
        bool upLeaves;
        ground::WalkEnd end;
        std::vector<int> opened;
    } cases[] = {
        {"Enter through", Times(3, Enter), 0, false, ground::WalkEnd::Accepted, {0, 1, 2}},
        {"Down goes on as Enter", Times(3, key::Down), 0, false, ground::WalkEnd::Accepted, {0, 1, 2}},
        {"Up on the first field stays", key::Up + Times(3, Enter), 0, false, ground::WalkEnd::Accepted, {0, 0, 1, 2}},
        {"Up on the first field leaves the page", key::Up, 0, true, ground::WalkEnd::Up, {0}},
        {"Up on a later field goes back",
         Enter + key::Up + Times(3, Enter),
         0,
         true,
         ground::WalkEnd::Accepted,
         {0, 1, 0, 1, 2}},
        {"refused value reopens its field",
         Type("0") + Type("5") + Enter + Enter,
         0,
         false,
         ground::WalkEnd::Accepted,
         {0, 0, 1, 2}},
        {"Up leaves a refused value unchecked", key::Home + "0" + key::Up, 0, true, ground::WalkEnd::Up, {0}},
        {"End leaves unchecked", key::Home + "0" + key::End, 0, false, ground::WalkEnd::End, {0}},
        {"End on a later field", Enter + key::End, 0, false, ground::WalkEnd::End, {0, 1}},
        {"a check reopens another field",
         Enter + Enter + Type("9") + Enter + Enter + Type("4"),
         0,
         false,
         ground::WalkEnd::Accepted,
         {0, 1, 2, 0, 1, 2}},
        {"the walk starts at First", Enter, 2, false, ground::WalkEnd::Accepted, {2}},
    };
    // A field opened twice stands twice in the list. For the check that reopens another field, two
    // Enters lead to C, the 9 sends the walk to A, two more Enters lead back to C and the 4
    // passes: 0, 1, 2, 0, 1, 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Walk w = RunWalk(c.keys, c.first, c.upLeaves);
        // The end is preset to Accepted, so only this check tells a walk that was accepted from
        // one that never came back.
        EXPECT_TRUE(w.result.returned);
        EXPECT_EQ(w.end, c.end);
        EXPECT_EQ(w.opened, c.opened);
    }
}

TEST(FieldWalk, ValuesAreStoredWhateverKeyLeavesTheField) {
    // A takes 12, B takes 34 and is left upwards, A is passed with a plain Enter, and B is typed
    // over with 56 before End. A must still hold 12 after the second visit, and C, never opened,
    // keeps its preset text.
    Walk w = RunWalk(Type("12") + key::Home + "34" + key::Up + Enter + key::Home + "56" + key::End);
    EXPECT_EQ(w.end, ground::WalkEnd::End);
    EXPECT_FLOAT_EQ(w.values[0], 12);
    EXPECT_FLOAT_EQ(w.values[1], 56);
    EXPECT_EQ(w.texts[0], " 12");
    EXPECT_EQ(w.texts[1], " 56");
    EXPECT_EQ(w.texts[2], " 3");
}

TEST(FieldWalk, PageAndMessagePlace) {
    Walk w = RunWalk(Type("0") + Type("5") + key::End);
    // The first wait holds the screen as the page was drawn, before any key was taken.
    const auto& opened = hl::waits().front();
    EXPECT_EQ(opened.text(2, 38, 5), "TITLE");
    EXPECT_EQ(opened.text(4, 3, 7), "HEADING");
    EXPECT_EQ(opened.text(5, 7, 8), "A : ....");
    EXPECT_EQ(opened.text(6, 20, 3), " 2 ");  // the value text at its column
    EXPECT_EQ(opened.text(8, 7, 8), "C : ....");
    EXPECT_EQ(opened.cursorRow, 5);
    EXPECT_EQ(opened.cursorCol, 22);  // behind the text, one column right of the value column
    // the refused A shows its message while A is edited again; the next input of A blanks it
    const size_t keysToRefusal = 3;  // Home, 0, Enter
    // The wait at index 0 comes before the first key, so index 3 is the screen after three keys.
    // The message place of A is ten columns wide, hence the five blanks behind the text.
    EXPECT_EQ(hl::waits()[keysToRefusal].text(5, 40, 10), "bad A     ");
    EXPECT_EQ(hl::screen().text(5, 40, 10), Bytes(10, ' '));
}

TEST(FieldWalk, LongTextsAreCutOnlyWhereThePageSaysSo) {
    struct Case {
        bool cut;
        Bytes shown;  // columns 20 to 26 of row 6 while A is edited
    } cases[] = {{false, " 123456"}, {true, " 1234  "}};
    // B is 4 wide: the cut view shows the leading blank and four digits, " 1234", and the last two
    // of the seven columns stay blank. End is pressed in A, so B is only drawn and never edited.
    for (const auto& c : cases) {
        std::array<Bytes, 3> texts{" 1", " 123456", " 3"};
        // All three hooks are left empty, so the walk has to manage without them.
        const ground::FormPage page{"TITLE", {}, Fields, false, c.cut, {}, {}, {}};
        hl::reset();
        hl::keys(key::End);
        hl::run([&] { ground::WalkFormPage(page, texts); });
        EXPECT_EQ(hl::waits().front().text(6, 20, 7), c.shown) << c.cut;
        EXPECT_EQ(texts[1], " 123456") << c.cut;  // only the view is cut
    }
}

namespace {

// Two pages, A of the three fields above and B of one field, then the order data, whose way out
// the case gives; the log holds every field opened ("A0") and every run of the order data ("O").
struct Flow {
    std::vector<std::string> log;
    ground::WalkEnd end = ground::WalkEnd::Accepted;
    int16_t backToLastField = 0;
    hl::Result result;
};

const ground::FormField BFields[] = {{10, 20, 4, "D : ....", " 4"}};

Flow RunFlow(const Bytes& keys, std::vector<bool> orderLeftUp, bool correctFromFirstPage = false) {
    Flow w;
    std::array<Bytes, 3> textsA;
    std::array<Bytes, 1> textsB;
    ground::FormPresets(Fields, textsA);
    ground::FormPresets(BFields, textsB);
    ground::FormPage a{"A", {}, Fields};
    a.Opening = [&](int f) { w.log.push_back("A" + std::to_string(f)); };
    // The last value lets Up on the only field of B leave the page, which the way back to A needs.
    ground::FormPage b{"B", {}, BFields, true};
    b.Opening = [&](int f) { w.log.push_back("B" + std::to_string(f)); };
    // The number is the field at which a page opens when the walk comes back to it from behind: Up
    // from B opens A at field 2, not at 0.
    const ground::FormPageWalk pages[] = {{a, textsA, 2}, {b, textsB, 0}};
    size_t orders = 0;
    const auto orderData = [&] {
        w.log.push_back("O");
        // Each run takes the next entry, and runs past the end of the list count as left onwards.
        // With {true} the first run goes back up and the second goes on; with {} none goes back.
        return orders < orderLeftUp.size() && orderLeftUp[orders++];
    };
    hl::reset();
    hl::keys(keys);
    w.result =
        hl::run([&] { w.end = ground::WalkFormPages(pages, orderData, w.backToLastField, correctFromFirstPage); });
    return w;
}

}  // namespace

TEST(FieldWalk, PagesThenOrderDataThenTheQuestion) {
    // One Enter for each of the three fields of A, with the presets kept.
    const Bytes ThroughA = Times(3, Enter);
    struct Case {
        const char* what;
        Bytes keys;
        std::vector<bool> orderLeftUp;  // per run of the order data
        bool correctFromFirstPage;
        ground::WalkEnd end;
        std::vector<std::string> log;
    } cases[] = {
        {"straight through",
         ThroughA + Enter + "H",
         {},
         false,
         ground::WalkEnd::Accepted,
         {"A0", "A1", "A2", "B0", "O"}},
        {"Up on a later page opens the one before at its resume field",
         ThroughA + key::Up + Enter + Enter + "h",
         {},
         false,
         ground::WalkEnd::Accepted,
         {"A0", "A1", "A2", "B0", "A2", "B0", "O"}},
        {"Up out of the order data opens the last page",
         ThroughA + Enter + Enter + "H",
         {true},
         false,
         ground::WalkEnd::Accepted,
         {"A0", "A1", "A2", "B0", "O", "B0", "O"}},
        {"K takes the order data again",
         ThroughA + Enter + "xK" + "H",
         {},
         false,
         ground::WalkEnd::Accepted,
         {"A0", "A1", "A2", "B0", "O", "O"}},
        {"K corrects from the first page",
         ThroughA + Enter + "k" + ThroughA + Enter + "H",
         {},
         true,
         ground::WalkEnd::Accepted,
         {"A0", "A1", "A2", "B0", "O", "A0", "A1", "A2", "B0", "O"}},
        {"End on a later page ends the form",
         ThroughA + key::End,
         {},
         false,
         ground::WalkEnd::End,
         {"A0", "A1", "A2", "B0"}},
    };
    // After the last page the keys answer the question: in "xK" the x is dropped and K runs the
    // order data again, or restarts at the first field of A where the flag is set. The H or h that
    // follows ends the form as accepted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Flow w = RunFlow(c.keys, c.orderLeftUp, c.correctFromFirstPage);
        EXPECT_TRUE(w.result.returned);
        EXPECT_EQ(w.end, c.end);
        EXPECT_EQ(w.log, c.log);
        EXPECT_EQ(w.backToLastField, 0);  // every way back was taken
    }
}
