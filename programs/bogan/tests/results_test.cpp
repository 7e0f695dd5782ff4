/*
 * Runs the result screen and the result printout against a headless PC and compares what they
 * produce, cell by cell for the screen and byte by byte for the printer. Each test starts from a
 * computed preset segment. Screen tests queue keys, let ShowResults run until it returns or the
 * keys run out, then read the final screen or the snapshots taken at the waits. Printout tests run
 * PrintResults and read the collected printer bytes. Expected texts go through pc::cp when they
 * hold umlauts, as the program writes code page characters.
 */
#include <gtest/gtest.h>

#include "bogan/bogan.h"
#include "bogan/tests/keys.h"

using namespace bogan_test;

namespace {

// The preset segment, computed, with full-width order data.
bogan::Program presetProgram(int16_t T = 24) {
    bogan::Program p;
    p.D = 323;
    p.R = 400;
    p.N = 3;
    p.BETA = 60;
    // ALPHA is given, not worked out here, and must agree with BETA and N: 60 / (2 * (3 - 1)) =
    // 15.
    p.ALPHA = 15;
    p.T = T;
    p.OrderNo = "12345678901";
    p.Material = "St 37-2    ";
    p.Thickness = " 1";
    p.Quantity = "100";
    p.Display.FormFeed = 12;
    // Only D, ALPHA, R, T and the thickness enter the computation, so a test may change the order
    // number or quantity afterwards without making the results stale. The values the tests expect
    // follow from these: U = pi * (323 - 1) = 1011.6, TL = U / 24 = 42.1 and K = 400 * tan 15° =
    // 107.2.
    bogan::ComputeDevelopment(p.D, p.ALPHA, p.R, p.T, p.Thickness, p.H, p.K, p.U, p.TL, p.Y, p.X);
    p.InputState = bogan::Accepted;
    return p;
}

pc::headless::Result show(bogan::Program& p, const Bytes& keys) {
    // The reset has to precede the keys, so that they are queued for a fresh run; one test calls
    // show several times.
    pc::headless::reset();
    pc::headless::keys(keys);
    // Running out of keys is a normal end: the run stops at the unanswered wait and the result's
    // returned is false. It is true only when ShowResults came back by itself.
    return pc::headless::run([&] { bogan::ShowResults(p); });
}

TEST(ResultScreen, ValuesPage) {
    bogan::Program p = presetProgram();
    show(p, "");
    auto s = pc::headless::screen();
    struct Line {
        int row;
        const char* text;
    } lines[] = {
        {6, "Auftrags-Nr.: 12345678901 "},
        {7, "Werkstoff   : St 37-2    "},
        {8, "Blechdicke  :  1    mm"},
        {9, "Stückzahl   : 100"},
        {11, "Rohrdurchmesser (außen) D =  323.0 mm"},
        {12, "Krümmerradius           R =  400.0 mm"},
        {13, "Anzahl der Krümmerteile N =   3"},
        {14, "Winkel                  ß =   60.0 Grad"},
        {15, "Winkel                  α =   15.0 Grad"},
        {16, "Abwicklungslänge        U = 1011.6 mm"},
        {17, "Teilung                 T =  24 "},
        {18, "Teilungslänge           TL=   42.1 mm"},
        {20, "K-Maß                   K =  107.2 mm"},
    };
    for (const auto& l : lines) {
        Bytes want = pc::cp(l.text);
        // The length is taken after conversion, when an umlaut is one byte and so one column. The
        // extra column must be blank, which catches a text that runs on too long.
        EXPECT_EQ(s.text(l.row, 10, static_cast<int>(want.size()) + 1), want + " ") << l.row;
    }
    EXPECT_EQ(s.text(2, 32, 17), "FERTIGUNGSANGABEN");
    EXPECT_EQ(s.text(23, 30, 21), pc::cp("Bitte Taste drücken !"));
}

TEST(ResultScreen, CoordinatePage) {
    bogan::Program p = presetProgram();
    // One key leaves the values page; the run then ends at the prompt of the coordinate page.
    show(p, " ");
    auto s = pc::headless::screen();
    EXPECT_EQ(s.text(6, 21, 38), pc::cp(" *Anreißmaße für die Segmentfertigung*"));
    EXPECT_EQ(s.text(7, 24, 33), "X-Koordinaten       Y-Koordinaten");
    EXPECT_EQ(s.text(8, 24, 33), "=================================");
    // T / 4 + 1 = 7 points cover a quarter of the circumference. X is rounded from the exact
    // product, not summed from rounded steps: 4 * 42.15 = 168.6 gives 169, not 168. Y falls with
    // the cosine, as in Y(4) = 43.1 * cos 60° = 21.6, shown as 22.
    const char* rows[] = {"X( 0)=    0 mm    Y( 0)=   43 mm", "X( 1)=   42 mm    Y( 1)=   42 mm",
                          "X( 2)=   84 mm    Y( 2)=   37 mm", "X( 3)=  126 mm    Y( 3)=   31 mm",
                          "X( 4)=  169 mm    Y( 4)=   22 mm", "X( 5)=  211 mm    Y( 5)=   11 mm",
                          "X( 6)=  253 mm    Y( 6)=    0 mm"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(s.text(9 + i, 24, 32), rows[i]) << i;
    // The row below the last point stays blank, so no eighth point is listed.
    EXPECT_EQ(s.text(16, 24, 32), Bytes(32, ' '));
    EXPECT_EQ(s.text(23, 19, 42), pc::cp("Zurückblättern  [ Z ] , Hauptmenue [ H ] :"));
}

// Twelve points a page; the key prompt only where points remain.
TEST(ResultScreen, Paging) {
    // The cases sit on both sides of a page break. T = 44 has 12 points and just fills a page, 48
    // has 13 and spills one over, 92 has 24 and must not add an empty third page.
    struct Case {
        int16_t T;
        std::vector<std::pair<int, int>> pages;  // first and last point of each page
    } cases[] = {
        {96, {{0, 11}, {12, 23}, {24, 24}}},
        {92, {{0, 11}, {12, 23}}},
        {44, {{0, 11}}},
        {48, {{0, 11}, {12, 12}}},
        {8, {{0, 2}}},
    };
    for (const auto& c : cases) {
        bogan::Program p = presetProgram(c.T);
        // One space leaves the values page and each further one turns a coordinate page, so as
        // many spaces as pages lead to the last page, where h answers the prompt.
        show(p, Times(static_cast<int>(c.pages.size()), " ") + "h");
        const auto& w = pc::headless::waits();
        // The values page adds one wait, hence snapshot k + 1 for page k below. This check has to
        // stop the test, as the loop indexes the snapshots by it.
        ASSERT_EQ(w.size(), c.pages.size() + 1) << c.T;
        for (size_t k = 0; k < c.pages.size(); ++k) {
            const auto& s = w[k + 1];
            auto [first, last] = c.pages[k];
            SCOPED_TRACE(testing::Message() << "T " << c.T << " page " << k);
            EXPECT_EQ(s.text(9, 24, 5), pc::usingText("X(##)", {static_cast<double>(first)}));
            EXPECT_EQ(s.text(9 + last - first, 42, 5), pc::usingText("Y(##)", {static_cast<double>(last)}));
            // A short page must not show rows of the fuller page before it: with T = 96 the third
            // page holds point 24 alone, and row 10 is blank where X(13) stood.
            if (last - first < 11) {
                EXPECT_EQ(s.text(10 + last - first, 24, 5), "     ");
            }
            bool more = k + 1 < c.pages.size();
            if (more) {
                EXPECT_EQ(s.text(23, 19, 32), Bytes(11, ' ') + pc::cp("Bitte Taste drücken !"));
            } else {
                EXPECT_EQ(s.text(23, 19, 42), pc::cp("Zurückblättern  [ Z ] , Hauptmenue [ H ] :"));
            }
        }
    }
}

TEST(ResultScreen, BackToTheValuesOrToTheMenu) {
    bogan::Program p = presetProgram();
    // The second space already meets the Z/H prompt and is refused like the x, so w[3] is the wait
    // after the x. Z then brings back the values page, which takes the last space.
    auto r = show(p, "  xZ ");
    EXPECT_FALSE(r.returned);
    const auto& w = pc::headless::waits();
    EXPECT_EQ(w[3].text(23, 63, 1), "x") << "a refused key is echoed";
    EXPECT_EQ(w.back().text(11, 10, 15), "Rohrdurchmesser");
    r = show(p, "  H");
    EXPECT_TRUE(r.returned);
    // After z the h only serves as the key that leaves the values page, so it does not end the
    // screen.
    r = show(p, "  zh");
    EXPECT_FALSE(r.returned) << "z shows the values page again";
}

// Everything the printer gets for the preset segment.
TEST(ResultPrintout, Bytes) {
    bogan::Program p = presetProgram();
    pc::headless::reset();
    pc::headless::run([&] { bogan::PrintResults(p); });
    const char* lines[] = {
        "------------------------------------------------------------",
        "                   *** ANFANGSSEGMENT ***",
        "------------------------------------------------------------",
        "",
        "            Auftrags-Nr.    : 12345678901 ",
        "            Werkstoff       : St 37-2     ",
        "            Blechdicke      :  1    mm",
        "            Stückzahl       : 100",
        "",
        "",
        "            Rohrdurchmesser (außen) D =  323.0 mm",
        "            Krümmerradius           R =  400.0 mm",
        "            Anzahl der Krümmerteile N =   3",
        "            Winkel                  ß =   60.0 Grad",
        "            Winkel                  α =   15.0 Grad",
        "            Abwicklungslänge        U = 1011.6 mm",
        "            Teilung                 T =  24 ",
        "            Teilungslänge           TL=   42.1 mm",
        "",
        "            K-Maß                   K =  107.2 mm",
        "",
        "",
        "",
        "",
        "             *Anreißmaße für die Segmentfertigung*",
        "               X-Koordinaten       Y-Koordinaten",
        "            =======================================",
        "               X( 0)=    0 mm      Y( 0)=   43 mm",
        "               X( 1)=   42 mm      Y( 1)=   42 mm",
        "               X( 2)=   84 mm      Y( 2)=   37 mm",
        "               X( 3)=  126 mm      Y( 3)=   31 mm",
        "               X( 4)=  169 mm      Y( 4)=   22 mm",
        "               X( 5)=  211 mm      Y( 5)=   11 mm",
        "               X( 6)=  253 mm      Y( 6)=    0 mm",
        "\f",
    };
    // ESC @ resets the printer and ESC C sets the page length in lines, here 0x47 = 71. The C is
    // written as \x43 because a plain C after \x1b would be read as another hex digit.
    Bytes want = "\x1b@\x1b\x43\x47";
    // The form feed is sent as a line too, so the output ends with CR LF after it.
    for (const char* l : lines) want += pc::cp(l) + "\r\n";
    EXPECT_EQ(pc::headless::printer(), want);
}

TEST(ResultPrintout, WholeTexts) {
    // a thickness with decimals and short order data
    bogan::Program p = presetProgram();
    // Short entries are padded to their full places, 12 for the order number and 3 for the
    // quantity, so the lines keep their width.
    p.OrderNo = "7";
    p.Thickness = " 9.5";
    p.Quantity = "1";
    pc::headless::reset();
    pc::headless::run([&] { bogan::PrintResults(p); });
    const Bytes& out = pc::headless::printer();
    EXPECT_NE(out.find("Auftrags-Nr.    : 7           \r\n"), Bytes::npos);
    EXPECT_NE(out.find("Blechdicke      :  9.5  mm\r\n"), Bytes::npos);
    EXPECT_NE(out.find(pc::cp("Stückzahl       : 1  \r\n")), Bytes::npos);
    // show resets the headless PC, so the printer bytes have to be checked before this.
    show(p, "");
    auto s = pc::headless::screen();
    EXPECT_EQ(s.text(8, 10, 23), "Blechdicke  :  9.5  mm ");
    EXPECT_EQ(s.text(9, 10, 18), pc::cp("Stückzahl   : 1   "));
}

TEST(ResultPrintout, OneEjectForTheLongestList) {
    bogan::Program p = presetProgram(96);
    pc::headless::reset();
    pc::headless::run([&] { bogan::PrintResults(p); });
    const Bytes& out = pc::headless::printer();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\f'), 1);
    // A quarter of the circumference is the same for every T, so point 24 lands on the 253 mm that
    // point 6 has with T = 24.
    EXPECT_NE(out.find("X(24)=  253 mm      Y(24)=    0 mm\r\n\f\r\n"), Bytes::npos);
    // The preset printout has 35 line ends for 7 points; 25 points make it 53, the form feed's
    // line included.
    long lines = std::count(out.begin(), out.end(), '\n');
    EXPECT_LE(lines, 71) << "fits the page length the printout sets";
}

}  // namespace
