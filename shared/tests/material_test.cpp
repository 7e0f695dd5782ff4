/*
 * Runs the material choice against list files written to temporary folders, with scripted keys,
 * and checks the list on the screen, the chosen name, the number text and the navigation code. The
 * helper choose does this for most tests; those that need a damaged or unreadable file set up the
 * machine themselves. The list is looked at in the first key wait, because taking a name from it
 * wipes it from the screen. Entry k stands in row 4 + k, and the fixed entry 16 for free text in
 * row 20.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "tempfolder.h"
#include "testing.h"

namespace fs = std::filesystem;
namespace key = pc::key;

namespace {

constexpr int16_t NrRow = 6, NrCol = 23;  // the number field stands at columns 26 and 27

const char* const Names[15] = {"St 37-2", "St 52-3",   "DC01",   "DX51D+Z", "1.4301",    "1.4571", "1.4404", "AlMg3",
                               "Al99,5",  "AlMg4,5Mn", "Cu-DHP", "CuZn37",  "Titanzink", "Corten", "Blei"};

// One 24-byte record: number, name padded to 11, then the fields the list does not read.
Bytes record(int number, const std::string& name) {
    Bytes r = number < 10 ? " " + std::to_string(number) : std::to_string(number);
    // Converted before padding, so that the 11 counts code page bytes; with 2 bytes of number and
    // 11 of other fields the record comes to 24.
    Bytes n = pc::cp(name);
    n.resize(11, ' ');
    return r + n + "  7 85 1.0 ";
}

struct Folder {
    fs::path dir;
    // The process number keeps runs at the same time apart, and a folder left by an earlier run is
    // emptied first.
    explicit Folder(const std::string& name)
        : dir(fs::temp_directory_path() / ("korvelin-material-" + std::to_string(::getpid()) + "-" + name)) {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Folder() { fs::remove_all(dir); }
    // The stream is a temporary, so the file is closed and complete before the routine under test
    // opens it.
    void write(const Bytes& content) const { std::ofstream(dir / "Material.kal", std::ios::binary) << content; }
};

// Records numbered number(k) for k = 1 .. count.
Bytes materialFile(int count, int (*number)(int) = [](int k) { return k; }) {
    Bytes all;
    // The count may not exceed 15, the number of names; the number function changes only the
    // stored number, not the order.
    for (int k = 1; k <= count; ++k) all += record(number(k), Names[k - 1]);
    return all;
}

struct Chosen {
    Bytes material, nrText;
    // Starts away from the stay value 2: a result of 3 after Enter shows that SelectMaterial does
    // not depend on what the caller put in.
    int16_t nav = -1;
    bool returned = false;
};

Chosen choose(const Folder& folder, const Bytes& keys, const Bytes& material = "Alt", const Bytes& nrText = "") {
    freshStart();
    hl::setDataFolder(folder.dir.string());
    hl::keys(keys);
    Chosen c{material, nrText};
    auto r = hl::run([&] { SelectMaterial(NrRow, NrCol, c.nav, c.material, c.nrText); });
    c.returned = r.returned;
    return c;
}

Bytes padded(const char* name) {
    Bytes n = pc::cp(name);
    n.resize(11, ' ');
    return n;
}

// Columns 60 to 79: the number in three, three blanks, the name in eleven and three more blanks.
Bytes listRow(const hl::Screen& s, int row) { return s.text(row, 60, 20); }

}  // namespace

TEST(SelectMaterial, ListsFifteenAndTakesTheChosenName) {
    Folder f("full");
    f.write(materialFile(15));
    auto c = choose(f, "3" + key::Enter);
    ASSERT_TRUE(c.returned);
    const auto& listed = hl::waits().at(0);
    EXPECT_EQ(listed.text(4, 60, 18), "Nr.:  Bezeichnung ");
    EXPECT_EQ(listRow(listed, 5), "  1   St 37-2       ");
    EXPECT_EQ(listRow(listed, 17), " 13   Titanzink     ");
    EXPECT_EQ(listRow(listed, 19), " 15   Blei          ");
    EXPECT_EQ(listed.text(20, 60, 10), " 16   Text");
    EXPECT_EQ(listed.text(NrRow, NrCol, 5), "Nr...");

    EXPECT_EQ(c.material, padded("DC01"));  // with its trailing blanks
    EXPECT_EQ(c.nrText, " 3");
    EXPECT_EQ(c.nav, 3);
    auto s = hl::screen();
    for (int row = 4; row <= 20; ++row) EXPECT_EQ(s.text(row, 60, 19), Bytes(19, ' ')) << row;
    // The name takes the place of the number prompt, starting in the prompt's own column.
    EXPECT_EQ(s.text(NrRow, NrCol, 11), padded("DC01"));
    EXPECT_EQ(hl::beeps(), 0);
}

TEST(SelectMaterial, ChoiceTakesTheRecordByPositionNotByItsNumber) {
    Folder f("numbers");
    // Record 3 is stored with number 30 and record 10 with 100 % 100 = 0, so no stored number
    // equals its position, and typing 3 can only find DC01 by counting records.
    f.write(materialFile(15, [](int k) { return 10 * k % 100; }));
    auto c = choose(f, "3" + key::Enter);
    EXPECT_EQ(listRow(hl::waits().at(0), 7), " 30   DC01          ");
    EXPECT_EQ(listRow(hl::waits().at(0), 14), "  0   AlMg4,5Mn     ");
    EXPECT_EQ(c.material, padded("DC01"));
}

TEST(SelectMaterial, ChoicesAndTheirOutcome) {
    Folder f("choices");
    f.write(materialFile(15));
    // A refused number stays in the field, so this clears it with Home and then leaves with 0,
    // which keeps the material.
    const Bytes Bs = key::Backspace, Again = key::Home + "0" + key::Enter;
    struct Case {
        const char* what;
        Bytes keys;
        Bytes material;
        int16_t nav;
        int beeps;
    } cases[] = {
        {"0 keeps", "0" + key::Enter, "Alt", 3, 0},
        {"empty keeps", key::Enter, "Alt", 3, 0},
        {"17 beeps and asks again", "17" + key::Enter + Again, "Alt", 3, 1},
        {"negative beeps", "-1" + key::Enter + Again, "Alt", 3, 1},
        {"up with a valid number", "4" + key::Up, padded("DX51D+Z"), 1, 0},
        {"up with 17 asks again", "17" + key::Up + Bs + Bs + "2" + key::Enter, padded("St 52-3"), 3, 1},
        {"end with a valid number", "15" + key::End, padded("Blei"), 100, 0},
        {"a half rounds to the even 0", ".5" + key::Enter, "Alt", 3, 0},
        {"a fraction rounds to 1", ".6" + key::Enter, padded("St 37-2"), 3, 0},
        {"1. is 1", "1." + key::Enter, padded("St 37-2"), 3, 0},
    };
    // The number is checked whichever key leaves the field: 17 with Up beeps and asks again, while
    // 4 with Up takes the name and hands on code 1. Fractions are rounded before the check, halves
    // to the even number, so .5 is 0 and .6 is 1.
    for (auto& c : cases) {
        auto got = choose(f, c.keys);
        EXPECT_TRUE(got.returned) << c.what;
        EXPECT_EQ(got.material, c.material) << c.what;
        EXPECT_EQ(got.nav, c.nav) << c.what;
        EXPECT_EQ(hl::beeps(), c.beeps) << c.what;
    }
}

TEST(SelectMaterial, RefusedNumberIsOfferedAgain) {
    Folder f("again");
    f.write(materialFile(15));
    auto c = choose(f, "17" + key::Enter + key::Home + "4" + key::Enter);
    // Waits 0 to 2 belong to 1, 7 and Enter, so wait 3 is the first look at the field after the
    // refusal.
    EXPECT_EQ(hl::waits().at(3).text(NrRow, NrCol, 5), "Nr.17");
    EXPECT_EQ(c.material, padded("DX51D+Z"));
    EXPECT_EQ(c.nrText, " 4");
}

TEST(SelectMaterial, ZeroLeavesTheList) {
    Folder f("zero");
    f.write(materialFile(15));
    // The field opens with the 5 passed in; Backspace removes it before 0 is typed.
    auto c = choose(f, key::Backspace + "0" + key::Enter, "Alt", " 5");
    EXPECT_EQ(c.material, "Alt");
    EXPECT_EQ(c.nrText, " 0");
    // Keeping the material leaves the list on the screen, unlike taking a name from it.
    EXPECT_EQ(listRow(hl::screen(), 5), "  1   St 37-2       ");
}

TEST(SelectMaterial, SixteenEditsThePresentMaterialInPlace) {
    Folder f("sixteen");
    f.write(materialFile(15));
    // After 16 and Enter a second field opens on the present material, with the cursor behind it,
    // so ig is added to Alt. The result has no trailing blanks, unlike a name from the list.
    auto c = choose(f, "16" + key::Enter + "ig" + key::Enter);
    const auto& opened = hl::waits().at(3);  // the material field as it opened
    EXPECT_EQ(opened.text(NrRow, NrCol, 12), "Alt........ ");
    EXPECT_EQ(opened.cursorCol, NrCol + 3);
    EXPECT_EQ(c.material, "Altig");
    EXPECT_EQ(c.nav, 3);
    EXPECT_EQ(listRow(hl::screen(), 5), "  1   St 37-2       ");
}

TEST(SelectMaterial, ShortFileListsWhatItHolds) {
    Folder f("short");
    f.write(materialFile(3));
    // Entry 5 lies within 1 to 15 but has no record, so it is refused like a number out of range;
    // Backspace then clears it for the 2.
    auto c = choose(f, "5" + key::Enter + key::Backspace + "2" + key::Enter);
    const auto& listed = hl::waits().at(0);
    EXPECT_EQ(listRow(listed, 7), "  3   DC01          ");
    for (int row = 8; row <= 19; ++row) EXPECT_EQ(listRow(listed, row), Bytes(20, ' ')) << row;
    EXPECT_EQ(listed.text(20, 60, 10), " 16   Text");
    EXPECT_EQ(hl::beeps(), 1);  // entry 5 is missing
    EXPECT_EQ(c.material, padded("St 52-3"));
}

TEST(SelectMaterial, MissingFileStillKeepsOrTakesATypedName) {
    Folder f("missing");
    const Bytes Bs = key::Backspace;
    auto kept = choose(f, "1" + key::Enter + Bs + "0" + key::Enter);
    EXPECT_TRUE(kept.returned);
    EXPECT_EQ(kept.material, "Alt");
    EXPECT_EQ(hl::beeps(), 1);
    const auto& listed = hl::waits().at(0);
    EXPECT_EQ(listed.text(4, 60, 18), "Nr.:  Bezeichnung ");
    for (int row = 5; row <= 19; ++row) EXPECT_EQ(listRow(listed, row), Bytes(20, ' ')) << row;
    EXPECT_EQ(listed.text(20, 60, 10), " 16   Text");

    auto typed = choose(f, "16" + key::Enter + "X" + key::Enter);
    EXPECT_EQ(typed.material, "AltX");
    // Looking for the list must not create an empty file in its place.
    EXPECT_FALSE(fs::exists(f.dir / "Material.kal"));
}

TEST(SelectMaterial, ListThatCannotBeReadIsARunErrorAndLeavesNothingOpen) {
    Folder f("unreadable");
    MakeUnreadableFile(f.dir / "Material.kal");  // opens, but every read fails
    // Counts the open descriptors of this process through the Linux proc folder. The one used for
    // the counting itself is in both totals and so cancels out.
    auto openFiles = [] { return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{}); };
    const auto before = openFiles();
    // Repeated so that a file left open by each failed call would add up in the final count.
    for (int call = 0; call < 3; ++call) {
        freshStart();
        hl::setDataFolder(f.dir.string());
        hl::keys("0" + key::Enter);
        Bytes material = "Alt", nrText;
        int16_t nav = 0;
        int error = 0;
        hl::run([&] { error = runErrorOf([&] { SelectMaterial(NrRow, NrCol, nav, material, nrText); }); });
        EXPECT_NE(error, 0);
        // The error leaves the caller's material as it was.
        EXPECT_EQ(material, "Alt");
    }
    EXPECT_EQ(openFiles(), before);
}

namespace {

// A record as a damaged list may hold it: the number, then the 11 name bytes as they stand.
Bytes rawRecord(const char* number, const Bytes& name) { return Bytes(number) + name + "  7 85 1.0 "; }

}  // namespace

// A damaged list shows and gives only what a name can hold: control codes as blanks (a NUL too,
// so a name padded with NULs is padded as any other), code page 437 letters as they stand.
TEST(SelectMaterial, DamagedNamesShowAndGiveOnlyWhatANameHolds) {
    // Names containing a NUL are built with an explicit length, since a plain literal would end at
    // the first NUL. Each control code becomes exactly one blank, so the name keeps its 11
    // columns: ESC, *, three codes and Stahl give a blank, *, three blanks and Stahl.
    struct Case {
        const char* what;
        Bytes stored, given;
    } cases[] = {
        {"a bit-image command", Bytes("\x1b*\x04\x10\0Stahl ", 11), " *   Stahl "},
        {"a page eject and a bell", Bytes("Blech\x0c\x07    "), "Blech      "},
        {"padded with NULs", Bytes("DC01\0\0\0\0\0\0\0", 11), "DC01       "},
        {"a DEL and a line end", Bytes("Zink\x7f\r\n    "), "Zink       "},
        {"umlauts kept", Bytes("Gro\xe1\x8e\x99\x81\t\xff  "), "Gro\xe1\x8e\x99\x81 \xff  "},
    };
    for (const Case& c : cases) {
        // A name of another length would shift the rest of the record and test something else.
        ASSERT_EQ(c.stored.size(), 11u) << c.what;
        TempFolder temp;
        std::ofstream(temp.path / "Material.kal", std::ios::binary) << record(1, "St 37-2") + rawRecord(" 2", c.stored);
        freshStart();
        hl::setDataFolder(temp.str());
        hl::keys("2" + key::Enter);
        Bytes material = "Alt", nrText;
        int16_t nav = 0;
        ASSERT_TRUE(hl::run([&] { SelectMaterial(NrRow, NrCol, nav, material, nrText); }).returned) << c.what;
        // The cleaned name has to appear in all three places: in the list, in the returned
        // material and in the field on the screen.
        EXPECT_EQ(listRow(hl::waits().at(0), 6), "  2   " + c.given + "   ") << c.what;
        EXPECT_EQ(material, c.given) << c.what;
        EXPECT_EQ(hl::screen().text(NrRow, NrCol, 11), c.given) << c.what;
    }
}

// A record cut off by the end of the file is passed over, whatever of it is there.
TEST(SelectMaterial, RecordCutOffAtTheEndIsNoMaterial) {
    // The cuts fall inside the number, right after it, inside the name, right after the name and
    // one byte before the end. With 13 bytes number and name are complete, yet the record still
    // does not count.
    for (size_t kept : {1u, 2u, 8u, 13u, 23u}) {
        TempFolder temp;
        std::ofstream(temp.path / "Material.kal", std::ios::binary)
            << materialFile(2) + record(3, "DC01").substr(0, kept);
        freshStart();
        hl::setDataFolder(temp.str());
        // The 3 is refused, and after Backspace the 2 shows that the whole records before the cut
        // can still be chosen.
        hl::keys("3" + key::Enter + key::Backspace + "2" + key::Enter);
        Bytes material = "Alt", nrText;
        int16_t nav = 0;
        ASSERT_TRUE(hl::run([&] { SelectMaterial(NrRow, NrCol, nav, material, nrText); }).returned) << kept;
        const auto& listed = hl::waits().at(0);
        EXPECT_EQ(listRow(listed, 6), "  2   St 52-3       ") << kept;
        EXPECT_EQ(listRow(listed, 7), Bytes(20, ' ')) << kept;
        EXPECT_EQ(hl::beeps(), 1) << kept;  // entry 3 is missing
        EXPECT_EQ(material, padded("St 52-3")) << kept;
    }
}
