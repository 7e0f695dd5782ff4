/*
 * Drives the field editor and the key prompt with scripted keys and checks the returned text,
 * value and navigation code as well as the screen. The helper edit runs one field on a fresh
 * machine. The simulated machine keeps a picture of the screen for each key wait, so a test can
 * look back at the field at any step after the routine has returned. Wait n shows the state before
 * key n is handled, counted from 0.
 */
#include "testing.h"

namespace key = pc::key;

namespace {

constexpr int16_t FieldRow = 5, FieldCol = 10, FieldStart = 11;  // prompt " " at column 10

struct Edited {
    Bytes text;
    // Starts at a value no case expects, so a result that was never stored shows up.
    float value = -99;
    int16_t nav = 2;
    bool returned = false;
};

// The navigation code goes in as 2, the stay value, because EditField moves it by one from there;
// the caller may queue several keys but must include one that leaves the field.
Edited edit(const Bytes& preset, const Bytes& keys, int16_t kind = NumericField, int16_t width = 6) {
    freshStart();
    hl::keys(keys);
    Edited e;
    e.text = preset;
    auto r = hl::run([&] { EditField(" ", width, e.text, e.value, FieldRow, FieldCol, kind, e.nav); });
    e.returned = r.returned;
    return e;
}

// The field as the user saw it when the n-th key was taken, and where the cursor stood in it.
Bytes seen(size_t n, int width = 6) { return hl::waits().at(n).text(FieldRow, FieldStart, width); }
// Places count from 1, so column 11 is place 1.
int placeSeen(size_t n) { return hl::waits().at(n).cursorCol - FieldStart + 1; }

Bytes times(const Bytes& k, int n) {
    Bytes all;
    for (int i = 0; i < n; ++i) all += k;
    return all;
}

}  // namespace

// A positive number in text form has a blank where the sign would be; the field drops it on
// opening and the result has it again. Zero opens as an empty field. The cursor stands behind the
// last digit, except in a full field, where it stays on place 6.
TEST(EditField, NumericPresetsOpenAndCloseInNumberTextForm) {
    struct Case {
        const char* preset;
        const char* opened;
        int place;
        const char* text;
        float value;
        const char* left;
    } cases[] = {
        {" 300", "300...", 4, " 300", 300, "300   "}, {" 0", "......", 1, " 0", 0, "0     "},
        {"-5", "-5....", 3, "-5", -5, "-5    "},      {" 12.5", "12.5..", 5, " 12.5", 12.5f, "12.5  "},
        {" .5", ".5....", 3, " .5", 0.5f, ".5    "},  {" 123456", "123456", 6, " 123456", 123456, "123456"},
    };
    for (auto& c : cases) {
        auto e = edit(c.preset, key::Enter);
        SCOPED_TRACE(c.preset);
        EXPECT_TRUE(e.returned);
        EXPECT_EQ(seen(0), c.opened);
        EXPECT_EQ(placeSeen(0), c.place);
        EXPECT_EQ(e.text, c.text);
        EXPECT_FLOAT_EQ(e.value, c.value);
        EXPECT_EQ(e.nav, 3);
        // Leaving the field turns the remaining dots into blanks.
        EXPECT_EQ(hl::screen().text(FieldRow, FieldStart, 6), c.left);
        EXPECT_EQ(hl::screen().text(FieldRow, FieldCol, 1), " ");
    }
}

TEST(EditField, NumericEditing) {
    const Bytes Left = key::Left, Right = key::Right, Home = key::Home, Esc = key::Esc, Bs = key::Backspace;
    // Typing overwrites and Insert opens a blank at the cursor: 12, Left, Left, Insert gives "
    // 12", and 3 then fills the blank to make 312. Home empties the field and remembers what it
    // held, which Esc brings back; a second Home remembers the empty field, so Esc then yields 0.
    // In a full field further digits replace the last one, so 1234567 ends as 123457.
    struct Case {
        const char* what;
        Bytes preset, keys;
        const char* text;
    } cases[] = {
        {"insert before the digits", "", "12" + Left + Left + key::Insert + "3", " 312"},
        {"comma ends the number", "", "1,5", " 1"},
        {"slashes read as zero", "", "//", " 0"},
        {"second point ends the number", "", "1.2.3", " 1.2"},
        {"second sign ends the number", "", "-1-2", "-1"},
        {"only signs, digits, point, comma, slash", "", "1a*2:e 3", " 123"},
        {"home then esc restores", " 300", Home + Esc, " 300"},
        {"esc after a home of an empty field", " 300", Home + Home + Esc, " 0"},
        {"esc without home", " 300", Esc, " 300"},
        {"home then typing", " 300", Home + "7", " 7"},
        {"backspace at the first place", " 300", Left + Left + Left + Bs, " 300"},
        {"backspace removes the last digit", " 345", Bs, " 34"},
        {"delete at the first place", " 345", Left + Left + Left + key::Delete, " 45"},
        {"delete inside", " 345", Left + Left + key::Delete, " 35"},
        {"the last place is overwritten", "", "1234567", " 123457"},
        {"left stops at the first place", " 45", times(Left, 4) + "9", " 95"},
        {"other extended keys do nothing", " 45", key::PageUp + key::F12 + "\t", " 45"},
        {"a preset longer than the field takes no typing", " 1234567", "9", " 123456"},
    };
    for (auto& c : cases) {
        auto e = edit(c.preset, c.keys + key::Enter);
        EXPECT_EQ(e.text, c.text) << c.what;
        // The expected value is derived from the expected text, so text and value must agree.
        EXPECT_FLOAT_EQ(e.value, pc::numValue(c.text)) << c.what;
    }
}

TEST(EditField, ImageAndCursorWhileEditing) {
    // keys: 1, 2, Left, Left, Insert, 3, Home, Esc, Enter
    edit("", "12" + key::Left + key::Left + key::Insert + "3" + key::Home + key::Esc + key::Enter);
    struct Step {
        size_t at;
        const char* image;
        int place;
    } steps[] = {
        {0, "......", 1}, {2, "12....", 3}, {4, "12....", 1}, {5, " 12...", 1},
        {6, "312...", 2}, {7, "......", 1}, {8, "312...", 2},
    };
    // Wait 5 follows Insert and shows the opened blank; wait 8 follows Esc, which restores the
    // cursor place along with the text.
    for (auto& s : steps) {
        EXPECT_EQ(seen(s.at), s.image) << s.at;
        EXPECT_EQ(placeSeen(s.at), s.place) << s.at;
    }
    EXPECT_TRUE(hl::waits().at(0).cursorVisible);
}

TEST(EditField, NavigationKeys) {
    struct Case {
        Bytes key;
        int16_t nav;
    } cases[] = {{key::Up, 1}, {key::Down, 3}, {key::Enter, 3}, {key::End, 100}};
    for (auto& c : cases) {
        auto e = edit(" 7", "8" + c.key);
        EXPECT_EQ(e.nav, c.nav);
        EXPECT_EQ(e.text, " 78");  // the value is taken whichever way the field is left
    }
}

TEST(EditField, PositionMessageWhenTheFieldDoesNotFit) {
    // the field runs past column 80: the message, and editing goes on
    freshStart();
    hl::keys("5" + key::Enter);
    Bytes text = "";
    float value = 0;
    int16_t nav = 2;
    // The reported X is column plus prompt length plus width: 75 + 1 + 6 = 82.
    auto r = hl::run([&] { EditField(" ", 6, text, value, 3, 75, NumericField, nav); });
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(hl::screen().rowUtf8(1).substr(0, 35), "Fehler: Ausgabeposition X= 82 Y= 3 ");
    EXPECT_EQ(text, " 5");

    // a row below the screen: the message, then the screen position fails
    freshStart();
    hl::keys("5" + key::Enter);
    text = "";
    int error = 0;
    hl::run([&] { error = runErrorOf([&] { EditField(" ", 6, text, value, 26, 10, NumericField, nav); }); });
    EXPECT_EQ(error, pc::ErrIllegalCall);
    // The message is already on row 1 when positioning on row 26 raises the error.
    EXPECT_EQ(hl::screen().rowUtf8(1).substr(0, 35), "Fehler: Ausgabeposition X= 17 Y= 26");
}

TEST(EditField, FittingFieldShowsNoMessage) {
    freshStart();
    hl::keys(key::Enter);
    Bytes text = " 1";
    float value = 0;
    int16_t nav = 2;
    // Here X is 73 + 1 + 6 = 80, which still passes without a message.
    hl::run([&] { EditField(" ", 6, text, value, 25, 73, NumericField, nav); });  // ends at column 79
    EXPECT_EQ(hl::screen().row(1), Bytes(80, ' '));
}

TEST(EditField, TextFieldReturnsWhatWasEntered) {
    const Bytes Left = key::Left, Right = key::Right;
    // Dots behind the text are only filling, but a dot the cursor has skipped over becomes text
    // once something is typed behind it: AB, Right, C gives AB.C. Unlike the numeric field, a
    // typed point or blank is kept as it is.
    struct Case {
        const char* what;
        Bytes preset, keys;
        const char* text;
    } cases[] = {
        {"preset kept", "St 37", "", "St 37"},
        {"typed after the preset", "St", " 37", "St 37"},
        {"overwrite the last character", "ABC", Left + "X", "ABX"},
        {"overwrite inside", "ABCD", Left + Left + Left + "X", "AXCD"},
        {"delete on the dot behind the text", "ABC", key::Delete, "ABC"},
        {"delete inside, then type", "ABCDE", Left + Left + key::Delete + "X", "ABCX"},
        {"backspace", "ABC", key::Backspace, "AB"},
        {"insert at the front", "ABC", Left + Left + Left + key::Insert + "X", "XABC"},
        {"an inserted blank stays", "ABC", Left + Left + key::Insert, "A BC"},
        {"typed behind a gap", "AB", Right + "C", "AB.C"},
        {"right stops at the last place", "A", times(Right, 12) + "Z", "A.........Z"},
        {"home and esc", "ABCDE", key::Home + key::Esc, "ABCDE"},
        {"home and new text", "ABCDE", key::Home + "Z", "Z"},
        {"a typed point is text", "", "St.", "St."},
        {"any character", "", "Ä ß", "Ä ß"},
        {"the last place is overwritten", "", "ABCDEFGHIJKLM", "ABCDEFGHIJM"},
        {"a preset longer than the field is cut", "ABCDEFGHIJKLM", "", "ABCDEFGHIJK"},
    };
    for (auto& c : cases) {
        // Conversion to the code page makes each umlaut one byte, so that bytes and screen columns
        // match.
        auto e = edit(pc::cp(c.preset), pc::cp(c.keys) + key::Enter, 0, 11);
        EXPECT_EQ(pc::utf8(e.text), c.text) << c.what;
        Bytes left = pc::cp(c.text);
        left.resize(11, ' ');
        EXPECT_EQ(hl::screen().text(FieldRow, FieldStart, 11), left) << c.what;
    }
}

TEST(EditField, TextFieldOpensOverDots) {
    edit("AB", key::Enter, 0, 5);
    EXPECT_EQ(seen(0, 5), "AB...");
    EXPECT_EQ(placeSeen(0), 3);
}

TEST(AskKey, RefusedKeysAreEchoedAndTheAllowedKeyReturns) {
    freshStart();
    hl::keys("xN");
    Bytes key;
    float choice = -1;
    const Bytes prompt = pc::cp("Alte Systemdaten löschen (J/N) ? :");
    auto r = hl::run([&] { AskKey(22, 12, prompt, "jJnN", key, choice); });
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(key, "N");
    // The choice is the position in the allowed keys counted from 1, so N in jJnN is 4 and upper
    // and lower case give different numbers.
    EXPECT_EQ(choice, 4);
    EXPECT_EQ(hl::screen().text(12, 22, 34), prompt);
    // The echo stands two columns past the end of the prompt: 22 + 34 + 2 = 58.
    EXPECT_EQ(hl::waits().at(1).at(12, 58), 'x');  // shown before the next key came
    EXPECT_EQ(hl::screen().at(12, 58), 'N');
}

TEST(AskKey, WaitsWithoutTimeOutAndRoundsItsPlace) {
    freshStart();
    hl::keys("q");
    Bytes key;
    float choice = -1;
    // Halves round to the even number, so column 22.5 becomes 22 and row 11.5 becomes 12. The
    // refused q uses up the script, which shows that the prompt is still waiting.
    auto r = hl::run([&] { AskKey(22.5f, 11.5f, "?", "12", key, choice); });
    EXPECT_TRUE(r.scriptExhausted);
    EXPECT_EQ(hl::screen().at(12, 22), '?');
    EXPECT_EQ(hl::screen().at(12, 25), 'q');
}
