/*
 * Runs the program on scripted keys without a real display and compares the screens, printer bytes
 * and pictures it leaves behind. A test strings together a computation by menu choice 1 and the
 * choices that show or print its results. It then reads hl::screen() for where the program
 * stopped, hl::waits() for the screens on which earlier keys were taken, and hl::printer() for the
 * output. The screens in hl::waits() are counted from the back, so adding a key to a script shifts
 * those indices.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "bitimage.h"
#include "headless.h"
#include "kerbo_1/kerbo_1.h"
#include "kerbo_1/tests/fixture.h"
#include "tempfolder.h"

namespace key = pc::key;
using namespace kerbo_1_test;
using pc::Bytes;

namespace {

// The closing Enter is part of the typed value, so a chain of fields needs no further key after
// it.
Bytes Type(const Bytes& value) { return key::Home + value + Enter; }

// Choice 1 with the presets but T and the thickness given.
Bytes Compute(const Bytes& T, const Bytes& thickness) {
    // Five Enters keep the fields before T, the two after T pass the next two entries, and the
    // last one follows the thickness. H then leaves the form for the menu, where the caller's next
    // key is a menu choice.
    return "1" + Times(5, Enter) + Type(T) + Enter + Enter + Type(thickness) + Enter + "H";
}

}  // namespace

TEST(Results, ValuePageShowsTheOutsideDimensions) {
    kerbo_1::Program p;
    RunProgram(p, ComputePresets + "3");
    auto s = hl::screen();  // waiting for a key on the value page
    EXPECT_EQ(s.text(2, 29, 18), "***  ANSCHNITT ***");
    EXPECT_EQ(s.text(3, 29, 18), "------------------");
    const char* rows[] = {
        "Außendurchmesser       D1 :    300 mm ", "Neigung                α  :   40.0 Grad",
        "Versatz                VS :      0 mm ", "Stutzenlänge           LS :    400 mm ",
        "Außendurchmesser       D2 :    300 mm ", "Teilung                T  :     24 ",
        "Abwicklungslänge       U2 :    939 mm ", "Teilungslänge          TL :   39.1 mm ",
        "Maß                    A  :    321 mm ",
    };
    // The width comes from the converted text, which has one byte for each screen column; the
    // UTF-8 literals are longer wherever they hold an umlaut or a Greek letter. The numbers hang
    // together: 300 less the thickness of 1 gives 299 * pi = 939.3 for U2, and a 24th of that is
    // 39.1 for TL.
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(s.text(5 + k, 19, static_cast<int>(pc::cp(rows[k]).size())), pc::cp(rows[k])) << k;
    EXPECT_EQ(s.text(15, 19, 31), "Material        :              ");
    EXPECT_EQ(s.text(16, 19, 26), "Blechdicke      :  1   mm ");
    EXPECT_EQ(s.text(17, 19, 23), pc::cp("Stückzahl       :  1   "));
    EXPECT_EQ(s.text(18, 19, 31), "Auftrags-Nr.    :  1234/89     ");
    EXPECT_EQ(s.text(23, 30, 21), pc::cp("Bitte Taste drücken !"));
}

TEST(Results, CoordinatePagesBreakAfterRow20) {
    struct Case {
        Bytes T;
        int pages;
        int lastRow;
    } cases[] = {{"12", 1, 20}, {"24", 2, 19}, {"28", 3, 10}};
    // T divisions give T + 1 points, since both edges are listed, and a page holds 13 of them on
    // rows 8 to 20. T = 24 makes 25 points, 13 and 12, ending on row 19; T = 28 makes 29, the last
    // 3 of them ending on row 10.
    for (const auto& c : cases) {
        kerbo_1::Program p;
        // One x leaves the value page and one leaves each full coordinate page, which makes
        // c.pages in all. The last page stops at the Z/H prompt, which gets no key here.
        RunProgram(p, Compute(c.T, "1") + "3" + Times(c.pages, "x"));
        const int n = static_cast<int>(pc::numValue(c.T));
        auto s = hl::screen();  // at the final prompt
        EXPECT_EQ(s.text(22, 19, 31), "Zur" "\x81" "k [ Z ], Hauptmenue [ H ] :") << c.T;
        EXPECT_EQ(s.text(4, 27, 25), "*** Stutzenabwicklung ***");
        EXPECT_EQ(s.text(6, 20, 38), "  X-Koordinaten         Y-Koordinaten ");
        EXPECT_EQ(s.text(7, 20, 39), " ======================================");
        const Bytes last =
            pc::usingText("X (##) = ##### mm      Y (##) = ##### mm", {double(n), p.X[n], double(n), p.Y2[n]});
        EXPECT_EQ(s.text(c.lastRow, 20, 40), last) << c.T;
        // The row below the last point must be blank, or points of the page before would still
        // show there.
        EXPECT_EQ(s.text(c.lastRow + 1, 20, 40), Bytes(40, ' ')) << c.T;
        // every page but the last ends with its key prompt after 13 points
        const auto& w = hl::waits();
        for (int page = 1; page < c.pages; ++page) {
            // The final prompt took no key and so is not among the waits; the last entry belongs
            // to the last full page. With three pages, page 1 is second from the end and page 2 is
            // the end.
            const auto& full = w[w.size() - static_cast<size_t>(c.pages - page)];
            EXPECT_EQ(full.text(23, 30, 21), pc::cp("Bitte Taste drücken !")) << c.T;
            // Points count from 0, so page 1 ends with point 12 and page 2 with point 25.
            const int lastOnPage = 13 * page - 1;
            EXPECT_EQ(full.text(20, 20, 7), pc::usingText("X (##) ", {double(lastOnPage)})) << c.T;
        }
    }
}

TEST(Results, ZShowsTheValuePageAgainAndHReturns) {
    kerbo_1::Program p;
    RunProgram(p, Compute("12", "1") + "3" "x" "a" "Z" "x" "h");
    const auto& w = hl::waits();
    // From the back, the waits are the prompt that took h, the value page that took x, and the
    // prompt that took Z with the refused a still on it.
    EXPECT_EQ(w[w.size() - 2].text(2, 29, 18), "***  ANSCHNITT ***");  // after Z
    EXPECT_EQ(w[w.size() - 3].text(22, 51, 2), " a");  // a refused key is echoed
    EXPECT_EQ(hl::screen().text(20, 22, 6), "Bitte ");  // back at the menu
}

TEST(Results, WholeThicknessTextShown) {
    kerbo_1::Program p;
    RunProgram(p, Compute("24", "1.5") + "3" "x" "x" "h" "5");
    // From the back: the menu that took 5, the prompt that took h, the first coordinate page, and
    // then the value page.
    EXPECT_EQ(hl::waits()[hl::waits().size() - 4].text(16, 19, 27), "Blechdicke      :  1.5  mm ");
    EXPECT_NE(hl::printer().find("                  Blechdicke      :   1.5  mm\r\n"), Bytes::npos);
    // the outside diameters come back whole
    EXPECT_NE(hl::printer().find(pc::cp("Außendurchmesser       D1 :    300 mm \r\n")), Bytes::npos);
}

TEST(Results, PrintedListing) {
    kerbo_1::Program p;
    RunProgram(p, Compute("8", "1") + "5");
    std::vector<Bytes> expected = {
        "\x1b@",
        Bytes(77, '-'),
        "                      ***  ANSCHNITT rund/rund  ***",
        Bytes(77, '-'),
        "",
        pc::cp("                  Außendurchmesser       D1 :    300 mm "),
        pc::cp("                  Neigung                α  :   40.0 Grad"),
        "                  Versatz                VS :      0 mm ",
        pc::cp("                  Stutzenlänge           LS :    400 mm "),
        pc::cp("                  Außendurchmesser       D2 :    300 mm "),
        "                  Teilung                T  :      8 ",
        pc::cp("                  Abwicklungslänge       U2 :    939 mm "),
        pc::cp("                  Teilungslänge          TL :  117.4 mm "),
        pc::cp("                  Maß                    A  :    321 mm "),
        "",
        "",
        "                  Material        :              ",
        "                  Blechdicke      :   1   mm",
        pc::cp("                  Stückzahl       :  1   "),
        "                  Auftrags-Nr.    :  1234/89     ",
        "",
        "",
        "                  Stutzenabwicklung ",
        Bytes(78, '\xcd'),
        "                  X-Koord.               Y - Koord.",
        "                 ------------------     ------------------",
    };
    // These rows come from the program's own arrays and so test the layout alone; the two literal
    // rows at the end test the computed values.
    for (int i = 0; i <= 8; ++i)
        expected.push_back(pc::usingText("                  X(##) = ###### mm      Y(##) = ###### mm",
                                         {double(i), p.X[i], double(i), p.Y2[i]}));
    // The output ends with the form feed and a line end, so splitting it into lines leaves one
    // empty text at the back.
    expected.push_back("\x0c");
    expected.push_back("");
    EXPECT_EQ(kit::Lines(hl::printer()), expected);
    // the first and the last point of the development, by hand
    EXPECT_EQ(expected[26], "                  X( 0) =      0 mm      Y( 0) =     79 mm");
    // 26 heading lines stand before the points, which puts point i at index 26 + i. Point 8 closes
    // the circle: its X is the whole length U2 and its Y is that of point 0.
    EXPECT_EQ(expected[34], "                  X( 8) =    939 mm      Y( 8) =     79 mm");
    EXPECT_EQ(hl::printer().substr(0, 4), "\x1b@\r\n");
}

TEST(Results, PrinterOffShowsItsMessageAndTheMenuReturns) {
    kerbo_1::Program p;
    freshStart();
    hl::setDataFolder(KORVELIN_BIN_DIR);
    hl::failPrinterAfter(100);
    hl::keys(ComputePresets + "5" "x");
    hl::run([&] { kerbo_1::MainMenu(p); });
    EXPECT_EQ(hl::beeps(), 1);
    const auto& msg = hl::waits().back();  // the key that ends the message
    EXPECT_EQ(msg.mode, 0);
    EXPECT_EQ(msg.text(11, 27, 27), "BITTE DRUCKER EINSCHALTEN !");
    EXPECT_EQ(hl::screen().text(20, 22, 6), "Bitte ");
    // The results outlast the failed printout, so the second choice 5 below needs no new
    // computation.
    EXPECT_EQ(p.ResultsReady, "99");
    // printer on again: the listing comes whole
    hl::setPrinterReady(true);
    // Without this, output left from the failed attempt could stand before the reset code expected
    // at the very start.
    hl::clearPrinter();
    GoOn(p, "5");
    EXPECT_EQ(hl::printer().substr(0, 4), "\x1b@\r\n");
    EXPECT_EQ(hl::printer().substr(hl::printer().size() - 3), "\x0c\r\n");
}

TEST(Results, PicturePrintoutOnBothDisplays) {
    for (bool mono : {false, true}) {
        kerbo_1::Program p;
        RunProgram(p, ComputePresets + "4" "x", mono);
        const auto& prompt = hl::waits().back();
        EXPECT_EQ(prompt.mode, mono ? 3 : 2);
        EXPECT_EQ(prompt.text(12, 22, 30), " **** Drucker einschalten ****");
        const Bytes& out = hl::printer();
        // This one must stop the test: with fewer than 8 bytes, the size() - 8 below would wrap
        // round and substr would throw.
        ASSERT_GT(out.size(), 100u);
        EXPECT_EQ(out.substr(0, 2), "\x1b@");
        if (mono) {
            // The literal is split before the A because A is a hex digit and would be read into
            // the \x1b escape.
            EXPECT_EQ(out.substr(2, 9), "\x1bO\r\n\x1b" "A\x08\r\n");
            EXPECT_EQ(out.substr(out.size() - 8), "\x1b@\r\n\x1b@\r\n");
            // The length is given because the text holds a NUL, at which a plain C string would
            // end.
            EXPECT_NE(out.find(Bytes("\x1b*\0", 3)), Bytes::npos);  // bit-image lines of the picture
        }
        EXPECT_EQ(hl::screen().mode, 0);
        EXPECT_EQ(hl::screen().text(20, 22, 6), "Bitte ");
    }
}

TEST(Results, MonochromePicture) {
    kerbo_1::Program p;
    RunProgram(p, ComputePresets + "2" "x", true);
    const auto& pic = hl::waits().back();
    EXPECT_EQ(pic.mode, 3);
    // x axis from BoxLeft 106.59 to BoxLeft + BoxWidth + 25 = 636.49, at BoxTop 69.6
    EXPECT_TRUE(pic.dot(107, 70));
    EXPECT_TRUE(pic.dot(636, 70));
    EXPECT_FALSE(pic.dot(638, 70));
    EXPECT_EQ(pic.at(5, 71), 'X');
    EXPECT_EQ(pic.at(19, 11), 'Y');
    // labels every second generator, just below their ends
    for (int i = 0; i <= 24; ++i) {
        // Text cells are 9 dots wide and 13.5 high in this mode, and the cast cuts to the cell: an
        // end at x = 106.59 gives 108.59 / 9 = 12.07, column 12.
        const int row = static_cast<int>((p.Ys[i] + 18) / 13.5f);
        const int col = static_cast<int>((p.Xs[i] + 2) / 9);
        const Bytes label = pc::numItem(static_cast<float>(i));
        // A number's text begins with a blank for its sign, so its first digit is label[1] and
        // stands one column further right.
        if (i % 2 == 0) EXPECT_EQ(pic.at(row, col + 1), label[1]) << i;
        else EXPECT_NE(pic.text(row, col, 3), label) << i;
    }
    // The sheet size agrees with U2 and LS on the value page.
    EXPECT_EQ(pic.text(23, 12, 58), "Fuer den Zuschnitt notwendige Blechtafelgroesse : 939* 400");
}

TEST(Results, PrintedPictureIsTheDrawnPage) {
    for (bool mono : {false, true}) {
        kerbo_1::Program p;
        RunProgram(p, ComputePresets + "4" "x", mono);
        const hl::Screen page =
            bitimage::DrawnPage(static_cast<int>(p.Display.GraphicsMode), [&] { kerbo_1::DrawDevelopment(p); });
        // Rules out an empty page, which an empty printout could match.
        EXPECT_GT(page.dotCount(), 1000) << mono;
        EXPECT_TRUE(bitimage::PrintsPages(hl::printer(), {page})) << (mono ? "monochrome" : "colour");
    }
}

// A name from a damaged material list reaches the printer as a name: no bit-image command, no
// extra page eject, no bell, no NUL.
TEST(Results, DamagedMaterialNamePrintsAsAName) {
    // Both texts are 11 characters long, and each control byte of stored becomes one blank in
    // printed, so the columns after the name keep their place. The explicit lengths keep the NULs
    // inside the texts.
    const struct Case {
        const char* what;
        Bytes stored;
        const char* printed;
    } cases[] = {
        {"a bit-image command", Bytes("\x1b*\x04\x10\0Stahl ", 11), " *   Stahl "},
        {"a page eject and a bell", "Blech\x0c\x07    ", "Blech      "},
        {"padded with NULs", Bytes("DC01\0\0\0\0\0\0\0", 11), "DC01       "},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the program reads it.
        std::ofstream(temp.path / "Material.kal", std::ios::binary) << " 1" + c.stored + "  7 85 1.0 ";
        kerbo_1::Program p;
        freshStart();
        hl::setDataFolder(temp.str());
        // choice 1 with the presets, material 1, then the printed listing
        hl::keys("1" + Times(7, Enter) + "1" + Times(3, Enter) + "H" + "5");
        hl::run([&] { kerbo_1::MainMenu(p); });
        const Bytes& out = hl::printer();
        EXPECT_NE(out.find("\r\n                  Material        :  " + Bytes(c.printed) + " \r\n"), Bytes::npos)
            << c.what;
        EXPECT_EQ(out.find("\x1b*"), Bytes::npos) << c.what;
        EXPECT_EQ(out.find_first_of(Bytes("\0\x07", 2)), Bytes::npos) << c.what;
        // find gives the first form feed; when that is already the one in the closing form feed,
        // CR and LF, there is no earlier one.
        EXPECT_EQ(out.find('\x0c'), out.size() - 3) << c.what;  // the one eject at the end
    }
}
