/*
 * Drives the results pages and the printout with scripted keys and compares the text they leave
 * behind. Keys are queued before hl::run starts; hl::waits then holds one screen for each key
 * read, while hl::screen holds the current one, which may still be waiting when the keys run out.
 * The expected table pages follow from the division T: shoe points run from 0 to T / 2 + 2 and
 * branch points from 0 to T + 2, thirteen to a page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kerbo_4/tests/fixture.h"

using namespace kerbo_4;
using namespace kerbo_4::test;
using pc::Bytes;

namespace {

// The order texts are filled in after Computed. The four blanks ending Material belong to the
// value and reappear in the expected lines of both the value page and the printout.
std::unique_ptr<Program> WithOrder(const Input& in = {}) {
    auto p = Computed(in);
    p->Material = "St 37-2    ";
    p->Quantity = "12";
    p->OrderNo = "4711/90";
    return p;
}

void Show(const Program& p, const Bytes& keys) {
    hl::keys(keys);
    hl::run([&] { ShowResults(p); });
}

Bytes Print(const Program& p) {
    // Clearing first keeps an earlier printout out of the returned bytes, which matters where a
    // test prints several cases in a row.
    hl::clearPrinter();
    hl::keys(" ");
    hl::run([&] { PrintResults(p); });
    return hl::printer();
}

// What a table page lists: the point numbers on rows 8 to 20.
std::vector<int> PagePoints(const hl::Screen& s, int col) {
    std::vector<int> v;
    for (int row = 8; row <= 20; ++row) {
        Bytes t = s.text(row, col, 6);
        // A line starting "X ( 5)" yields the two characters " 5", and stoi skips the blank. Rows
        // without the prefix are passed over, so a partly filled page gives a shorter list.
        if (t.substr(0, 3) == "X (") v.push_back(std::stoi(t.substr(3, 2)));
    }
    return v;
}

// Both ends are included.
std::vector<int> Range(int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
}

}  // namespace

TEST(Results, ValuePageShowsTheEnteredDiametersAndOrderData) {
    auto p = WithOrder({.Thickness = " 1.5"});
    Show(*p, "H");
    auto s = hl::screen();
    EXPECT_EQ(s.text(2, 24, 29), "***  ANSCHNITT MIT SCHUH  ***");
    const char* lines[] = {
        "Außendurchmesser       D1 :    311 mm ", "Neigung                α  :   20.0 Grad",
        "Versatz                VS :      0 mm ", "Schuhhöhe              S  :    250 mm ",
        "Stutzenlänge           LS :    500 mm ", "Außendurchmesser       D2 :    300 mm ",
        "Teilung                T  :     24 ",    "Abwicklungslänge       U2 :    938 mm ",
        "Teilungslänge          TL :   39.1 mm ", "Maß                    A  :    215 mm ",
    };
    for (int i = 0; i < 10; ++i) {
        Bytes l = pc::cp(lines[i]);
        // The width is taken from the converted text, because letters such as ß and α need more
        // bytes in UTF-8 than the one cell they fill on the screen.
        EXPECT_EQ(s.text(5 + i, 19, static_cast<int>(l.size())), l) << i;
    }
    EXPECT_EQ(s.text(15, 19, 30), pc::cp("Material        :  St 37-2    "));
    EXPECT_EQ(s.text(16, 19, 26), pc::cp("Blechdicke      :  1.5  mm"));  // the whole thickness
    EXPECT_EQ(s.text(17, 19, 23), pc::cp("Stückzahl       :  12  "));
    EXPECT_EQ(s.text(18, 19, 30), pc::cp("Auftrags-Nr.    :  4711/90    "));
    EXPECT_EQ(s.text(22, 25, 32), "Weiter [ W ], Hauptmenue [ H ] :");
}

TEST(Results, TablesArePagedThirteenLinesAPage) {
    // T 24 gives shoe points 0 to 14, split 13 + 2, and branch points 0 to 26, split 13 + 13 + 1.
    // T 20 gives exactly 13 shoe points, which must fill one page without an empty second one.
    struct Case {
        float T;
        std::vector<std::vector<int>> shoe, branch;
    } cases[] = {
        {24, {Range(0, 12), Range(13, 14)}, {Range(0, 12), Range(13, 25), Range(26, 26)}},
        {20, {Range(0, 12)}, {Range(0, 12), Range(13, 22)}},
        {8, {Range(0, 6)}, {Range(0, 10)}},
    };
    for (const Case& c : cases) {
        auto p = WithOrder({.T = c.T});
        freshStart();
        const size_t shoePages = c.shoe.size(), branchPages = c.branch.size();
        // W leaves the value page, a blank turns each table page but the last, and W or H answers
        // the last. For T 24 this makes "W W  H", six keys for 1 + 2 + 3 pages.
        Show(*p, "W" + Bytes(shoePages - 1, ' ') + "W" + Bytes(branchPages - 1, ' ') + "H");
        const auto& w = hl::waits();
        ASSERT_EQ(w.size(), 1 + shoePages + branchPages) << c.T;
        for (size_t k = 0; k < shoePages; ++k) {
            const auto& s = w[1 + k];
            EXPECT_EQ(s.text(4, 27, 25), "***  Schuhabwicklung  ***");
            EXPECT_EQ(PagePoints(s, 10), c.shoe[k]) << c.T << " shoe page " << k;
            bool lastPage = k + 1 == shoePages;
            // Comparing against a bool checks presence and absence alike: the key prompt must be
            // missing on the last page, and the menu prompt on the earlier ones.
            EXPECT_EQ(s.text(23, 30, 21) == pc::cp("Bitte Taste drücken !"), !lastPage) << c.T;
            EXPECT_EQ(s.text(22, 19, 45) == pc::cp("Zurük [ Z ], Weiter [ W ], Hauptmenue [ H ] :"), lastPage) << c.T;
        }
        for (size_t k = 0; k < branchPages; ++k) {
            const auto& s = w[1 + shoePages + k];
            EXPECT_EQ(s.text(4, 27, 25), "*** Stutzenabwicklung ***");
            EXPECT_EQ(PagePoints(s, 20), c.branch[k]) << c.T << " branch page " << k;
        }
    }
}

TEST(Results, TableLinesCarryTheCoordinates) {
    auto p = WithOrder();
    Show(*p, "W W");
    const auto& shoe = hl::waits()[1];
    EXPECT_EQ(shoe.text(6, 10, 59), "X-Koord.               Y1 - Koord.            Y2 - Koord.  ");
    EXPECT_EQ(shoe.text(8, 10, 63), pc::usingText("X (##) = ##### mm      Y1(##) = ##### mm      Y2(##) = ##### mm",
                                                  {0.0, p->ShoeX[0], 0.0, p->ShoeY1[0], 0.0, p->ShoeY2[0]}));
    const auto branch = hl::screen();  // the first branch page, waiting for its key
    // Row 20 is the last of the thirteen table rows, 8 + 12, and so holds point 12.
    EXPECT_EQ(branch.text(20, 20, 40),
              pc::usingText("X (##) = ##### mm      Y (##) = ##### mm", {12.0, p->BranchX[12], 12.0, p->BranchY[12]}));
}

TEST(Results, PromptNavigation) {
    // In "W W  Z H" the keys fall on the values, shoe pages 1 and 2 and branch pages 1 to 3; Z
    // then leads back to shoe page 1, a blank turns it, and H is read on page 2.
    struct Case {
        const char* name;
        Bytes keys;
        std::vector<const char*> shown;  // what each key was read on
    } cases[] = {
        {"H on the values", "H", {"values"}},
        {"Z on the shoe table", "W ZH", {"values", "shoe", "shoe", "values"}},
        {"H on the shoe table", "W H", {"values", "shoe", "shoe"}},
        {"Z on the branch table", "W W  Z H", {"values", "shoe", "shoe", "branch", "branch", "branch", "shoe", "shoe"}},
        {"W on the branch table", "W W  W", {"values", "shoe", "shoe", "branch", "branch", "branch"}},
        {"H on the branch table", "W W  H", {"values", "shoe", "shoe", "branch", "branch", "branch"}},
    };
    for (const Case& c : cases) {
        auto p = WithOrder();
        freshStart();
        hl::keys(c.keys);
        auto r = hl::run([&] { ShowResults(*p); });
        // Tells a real exit from a run that stopped for want of keys.
        EXPECT_TRUE(r.returned) << c.name;
        const auto& w = hl::waits();
        ASSERT_EQ(w.size(), c.shown.size()) << c.name;
        for (size_t k = 0; k < c.shown.size(); ++k) {
            std::string t = c.shown[k];
            Bytes top = t == "values" ? w[k].text(2, 24, 29) : w[k].text(4, 27, 25);
            Bytes expected = t == "values" ? "***  ANSCHNITT MIT SCHUH  ***"
                             : t == "shoe" ? "***  Schuhabwicklung  ***"
                                           : "*** Stutzenabwicklung ***";
            EXPECT_EQ(top, expected) << c.name << " key " << k;
        }
    }
}

TEST(Results, ZOnTheBranchTableGoesBackToTheFirstShoePage) {
    auto p = WithOrder();
    Show(*p, "W W  Z");
    // Z was the sixth key, and the page it led to is still unanswered, so that page is on
    // hl::screen and not among the waits. Both shoe pages carry the same title; only the point
    // numbers tell which one it is.
    EXPECT_EQ(hl::waits().size(), 6u);
    EXPECT_EQ(hl::screen().text(4, 27, 25), "***  Schuhabwicklung  ***");
    EXPECT_EQ(PagePoints(hl::screen(), 10), Range(0, 12));
}

TEST(Results, PrintoutLayout) {
    auto p = WithOrder({.Thickness = " 1.5"});
    Bytes out = Print(*p);
    // ESC @ resets the printer. The hex escape ends at @, which is no hex digit, so the literal is
    // five bytes long.
    ASSERT_EQ(out.substr(0, 5), "\x1b@\r\n-");
    auto l = kit::LinesAfterReset();
    ASSERT_GT(l.size(), 60u);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], Bytes(77, '-'));
    EXPECT_EQ(l[2], "                     ***   ANSCHNITT MIT SCHUH   ***");
    EXPECT_EQ(l[3], Bytes(77, '-'));
    EXPECT_EQ(l[5], pc::cp("                  Außendurchmesser       D1 :    311 mm "));
    EXPECT_EQ(l[14], pc::cp("                  Maß                    A  :    215 mm "));
    EXPECT_EQ(l[17], pc::cp("                  Material        :  St 37-2    "));
    // The entered " 1.5" stands one blank further right here than on the value page.
    EXPECT_EQ(l[18], pc::cp("                  Blechdicke      :   1.5  mm"));
    EXPECT_EQ(l[19], pc::cp("                  Stückzahl       :  12  "));
    EXPECT_EQ(l[20], pc::cp("                  Auftrags-Nr.    :  4711/90    "));
    EXPECT_EQ(l[26], "                  Schuhabwicklung  ");
    EXPECT_EQ(l[27], Bytes(78, '\xcd'));
    EXPECT_EQ(l[30], pc::usingText("        X(##) = ######          Y1(##) = ######       Y2(##) = ###### ",
                                   {0.0, p->ShoeX[0], 0.0, p->ShoeY1[0], 0.0, p->ShoeY2[0]}));
    EXPECT_EQ(l[44].substr(0, 14), "        X(14) ");
    EXPECT_EQ(l[45], "\x0c");  // after the 15 shoe lines
    EXPECT_EQ(l[47], "                  Stutzenabwicklung ");
    EXPECT_EQ(l[50], "       -----------------     ------------------ ");
    EXPECT_EQ(l[51].substr(0, 14), "        X( 0) ");
    EXPECT_EQ(l[77].substr(0, 14), "        X(26) ");
    EXPECT_EQ(l.size(), 80u);
    EXPECT_EQ(out.substr(out.size() - 7), "\r\n\r\n\x0c\r\n");
    EXPECT_EQ(hl::screen().row(12), Bytes(80, ' '));  // the screen stays blank
}

// A long branch table breaks its page before point 57; the shoe table has no break of its own.
TEST(Results, PrintoutPageBreaks) {
    // T 52 gives branch points up to 54 and T 56 up to 58, so only the latter reaches point 57.
    // One feed follows the shoe table and one ends the printout; the third comes between them. At
    // T 96 points 57 to 98 go without a further break.
    struct Case {
        float T;
        int feeds;
    } cases[] = {{24, 2}, {52, 2}, {56, 3}, {96, 3}};
    for (const Case& c : cases) {
        auto p = WithOrder({.T = c.T});
        Print(*p);
        auto l = kit::PrinterLines();
        int feeds = 0;
        for (size_t i = 0; i < l.size(); ++i) {
            if (l[i] != "\x0c") continue;
            ++feeds;
            if (feeds == 2 && c.feeds == 3) {
                EXPECT_EQ(l[i + 1].substr(0, 14), "        X(57) ") << c.T;
            }
        }
        EXPECT_EQ(feeds, c.feeds) << c.T;
    }
}
