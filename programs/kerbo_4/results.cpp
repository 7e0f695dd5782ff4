// The results on the screen, page by page, and on the printer.
#include <functional>
#include <vector>

#include "kerbo_1/ground/frames.h"
#include "kerbo_1/ground/skeleton.h"
#include "kerbo_4/kerbo_4.h"

namespace kerbo_4 {

using pc::Bytes;

namespace {

// Used only on paper: 18 blanks start the text in column 19, where ValuePage puts the same lines
// on the screen.
const Bytes Margin(18, ' ');

// The ten value lines, the same on screen and paper.
std::vector<Bytes> ValueLines(const Program& p) {
    struct Line {
        const char* tmpl;
        double value;
    };
    // D1 and D2 are the outside diameters as entered, while U2 comes from the mean diameter: D2
    // 300 and thickness 1 give 299 * 3.14159, about 939 mm, and at T 24 a TL of about 39.1 mm.
    // ALPHA is held in radians and goes back to degrees through the PI that StoreValue used. T is
    // a divisor here and must not be zero; the form accepts 8 to 96.
    const Line lines[] = {
        {"Außendurchmesser       D1 : ###### mm ", p.D1},
        {"Neigung                α  : ####.# Grad", pc::fdiv(p.ALPHA, p.PI) * 180},
        {"Versatz                VS : ###### mm ", p.VS},
        {"Schuhhöhe              S  : ###### mm ", p.S},
        {"Stutzenlänge           LS : ###### mm ", p.LS},
        {"Außendurchmesser       D2 : ###### mm ", p.D2},
        {"Teilung                T  : ###### ", p.T},
        {"Abwicklungslänge       U2 : ###### mm ", p.U2},
        {"Teilungslänge          TL : ####.# mm ", pc::fdiv(p.U2, p.T)},
        {"Maß                    A  : ###### mm ", p.A},
    };
    std::vector<Bytes> out;
    for (const Line& l : lines) out.push_back(pc::usingText(pc::cp(l.tmpl), {l.value}));
    return out;
}

// The thickness text whole, at least as wide as its field: a text such as 12.5 is not cut.
Bytes ThicknessLine(const Bytes& head, const Bytes& thickness) {
    // Short texts are padded on the right to keep the unit in place: the preset " 1" becomes " 1
    // ".
    Bytes t = thickness;
    if (t.size() < 3) t.resize(3, ' ');
    return head + t + "  mm";
}

// The three order lines besides the thickness, with their texts.
Bytes MaterialLine(const Program& p) { return pc::usingText(pc::cp("Material        :  \\         \\"), {p.Material}); }
Bytes QuantityLine(const Program& p) { return pc::usingText(pc::cp("Stückzahl       :  \\ \\ "), {p.Quantity}); }
Bytes OrderLine(const Program& p) { return pc::usingText(pc::cp("Auftrags-Nr.    :  \\         \\"), {p.OrderNo}); }

// The value lines fill rows 5 to 14 and the order lines start at row 15, so an eleventh value
// would collide with the material.
void ValuePage(const Program& p) {
    pc::cls();
    ground::DrawHalfBlockFrame();
    pc::printAt(2, 24, "***  ANSCHNITT MIT SCHUH  ***");
    pc::printAt(3, 24, "-----------------------------");
    std::vector<Bytes> lines = ValueLines(p);
    for (size_t i = 0; i < lines.size(); ++i) pc::printAt(5 + static_cast<int>(i), 19, lines[i]);
    pc::printAt(15, 19, MaterialLine(p));
    pc::printAt(16, 19, ThicknessLine("Blechdicke      : ", p.Thickness));
    pc::printAt(17, 19, QuantityLine(p));
    pc::printAt(18, 19, OrderLine(p));
}

// Lists points 0..last, 13 to a page (rows 8 to 20), a key between the pages.
void TablePages(int last, const std::function<void()>& heading, int col, const std::function<Bytes(int)>& line) {
    // At T 24 the shoe's points 0 to 14 need two pages and the branch's points 0 to 26 need three.
    ground::ListInPages(
        last, 8,
        [&] {
            pc::cls();
            ground::DrawHalfBlockFrame();
            heading();
        },
        [&](int i, int row) { pc::printAt(row, col, line(i)); });
}

double D(int i) { return static_cast<double>(i); }

// Points 0 and T/2 + 2 are the outer edges of the flanks; the points between them carry the two
// curves.
void ShoeTable(const Program& p) {
    TablePages(
        static_cast<int>(p.T) / 2 + 2,
        [] {
            pc::printAt(4, 27, "***  Schuhabwicklung  ***");
            pc::printAt(6, 10, "X-Koord.               Y1 - Koord.            Y2 - Koord.  ");
            pc::printAt(7, 10, "===============================================================");
        },
        10,
        [&](int i) {
            return pc::usingText("X (##) = ##### mm      Y1(##) = ##### mm      Y2(##) = ##### mm",
                                 {D(i), p.ShoeX[i], D(i), p.ShoeY1[i], D(i), p.ShoeY2[i]});
        });
}

// T divisions have T + 1 generators, and two of these are listed twice, hence T + 2 as the last
// index. At T 24 points 6 and 7 share one X, as do 19 and 20: there the edge steps between the
// main pipe's curve and the shoe's.
void BranchTable(const Program& p) {
    TablePages(
        static_cast<int>(p.T) + 2,
        [] {
            pc::printAt(4, 27, "*** Stutzenabwicklung ***");
            pc::printAt(6, 20, "  X-Koordinaten         Y-Koordinaten ");
            pc::printAt(7, 20, " ======================================");
        },
        20,
        [&](int i) {
            return pc::usingText("X (##) = ##### mm      Y (##) = ##### mm", {D(i), p.BranchX[i], D(i), p.BranchY[i]});
        });
}

// The numeric choice is dropped; callers compare the key itself, in both cases.
Bytes Ask(float col, const Bytes& prompt, const Bytes& allowed) {
    Bytes key;
    float choice = 0;
    AskKey(col, 22, pc::cp(prompt), allowed, key, choice);
    return key;
}

}  // namespace

void ShowResults(const Program& p) {
    const Bytes back = "Zurük [ Z ], Weiter [ W ], Hauptmenue [ H ] :";
    for (;;) {
        ValuePage(p);
        Bytes k = Ask(25, "Weiter [ W ], Hauptmenue [ H ] :", "wWhH");
        if (k == "h" || k == "H") return;
        // Z at the shoe leaves this loop for the value page, while Z at the branch repeats it and
        // so returns to the shoe.
        for (;;) {
            ShoeTable(p);
            k = Ask(19, back, "zZwWhH");
            if (k == "z" || k == "Z") break;
            if (k == "h" || k == "H") return;
            BranchTable(p);
            k = Ask(19, back, "zZwWhH");
            // No page follows the branch, so W ends the display just as H does.
            if (k != "z" && k != "Z") return;
        }
    }
}

void PrintResults(const Program& p) {
    AskToSwitchPrinterOn();

    const Bytes formFeed(1, static_cast<char>(p.Display.FormFeed));
    // The byte 0xCD is already the code page's double line, so it needs no conversion by pc::cp.
    const Bytes rule(77, '-'), doubleRule(78, '\xcd');
    // ESC @ resets the printer, so settings left from earlier output do not carry over.
    pc::lprint("\x1b@");
    pc::lprintLine();
    pc::lprintLine(rule);
    pc::lprintLine("                     ***   ANSCHNITT MIT SCHUH   ***");
    pc::lprintLine(rule);
    pc::lprintLine();
    for (const Bytes& l : ValueLines(p)) pc::lprintLine(Margin + l);
    pc::lprintLine();
    pc::lprintLine();
    pc::lprintLine(Margin + MaterialLine(p));
    // Two blanks after the colon, one more than on the screen, match the printed lines around it.
    pc::lprintLine(ThicknessLine(Margin + "Blechdicke      :  ", p.Thickness));
    pc::lprintLine(Margin + QuantityLine(p));
    pc::lprintLine(Margin + OrderLine(p));
    for (int i = 0; i < 5; ++i) pc::lprintLine();

    const int T = static_cast<int>(p.T);
    pc::lprintLine("                  Schuhabwicklung  ");
    pc::lprintLine(doubleRule);
    pc::lprintLine("        X-Koord.                 Y1 - Koord.           Y2 - Koord.   ");
    pc::lprintLine("       -----------------     ------------------     ------------------   ");
    for (int i = 0; i <= T / 2 + 2; ++i)
        pc::lprintLine(pc::usingText("        X(##) = ######          Y1(##) = ######       Y2(##) = ###### ",
                                     {D(i), p.ShoeX[i], D(i), p.ShoeY1[i], D(i), p.ShoeY2[i]}));
    pc::lprintLine(formFeed);

    pc::lprintLine();
    pc::lprintLine("                  Stutzenabwicklung ");
    pc::lprintLine(doubleRule);
    pc::lprintLine("        X-Koord.                Y - Koord. ");
    pc::lprintLine("       -----------------     ------------------ ");
    for (int i = 0; i <= T + 2; ++i) {
        // Points 0 to 56 go before the break. T 52 ends at point 54 and needs none; T 56 ends at
        // 58 and breaks, and at T 96 the remaining 42 lines follow it.
        if (i == 57) pc::lprintLine(formFeed);
        pc::lprintLine(
            pc::usingText("        X(##) = ######          Y(##) = ######", {D(i), p.BranchX[i], D(i), p.BranchY[i]}));
    }
    pc::lprintLine();
    pc::lprintLine(formFeed);
}

}  // namespace kerbo_4
