/*
 * Presents a finished development on the screen and on the printer from the same Program data. One
 * builder makes the value lines for both outputs, and both split them after the ninth. The
 * coordinate table follows, read from X and Y2 for points 0 to T, so these tables must be filled
 * beforehand.
 */
#include <algorithm>
#include <vector>

#include "kerbo_1/ground/frames.h"
#include "kerbo_1/ground/skeleton.h"
#include "kerbo_1/kerbo_1.h"

namespace kerbo_1 {

namespace {

// A string field as wide as the whole thickness text, at least the three places of the form.
Bytes ThicknessField(const Bytes& Thickness) {
    // The two backslashes count towards the width, hence width - 2 blanks: " 1" gives a field of
    // 3, " 2.5" one of 4. The minimum also keeps the unsigned subtraction from wrapping on an
    // empty text.
    const size_t width = std::max<size_t>(3, Thickness.size());
    return "\\" + Bytes(width - 2, ' ') + "\\";
}

// The thirteen value lines of the listing; the printed ones stand 18 places further right.
std::vector<Bytes> ValueLines(const Program& p, bool printed) {
    // D1 and D2 come here with the thickness taken off; adding it gives back the outside diameter,
    // 299 + 1 = 300 for the presets.
    const float s = pc::numValue(p.Thickness);
    const Bytes in = printed ? Bytes(18, ' ') : Bytes();
    const double degrees = p.ALPHA / p.PI * 180;
    const double TL = pc::fdiv(p.U2, p.T);
    const Bytes thickness = printed ? in + pc::cp("Blechdicke      :  ") + ThicknessField(p.Thickness) + "  mm"
                                    : pc::cp("Blechdicke      : ") + ThicknessField(p.Thickness) + "  mm";
    // Callers take the lines by position, 0 to 8 and 9 to 12, so a line added here needs their
    // loops changed too.
    return {
        pc::usingText(in + pc::cp("Außendurchmesser       D1 : ###### mm "), {p.D1 + s}),
        pc::usingText(in + pc::cp("Neigung                α  : ####.# Grad"), {degrees}),
        pc::usingText(in + pc::cp("Versatz                VS : ###### mm "), {p.VS}),
        pc::usingText(in + pc::cp("Stutzenlänge           LS : ###### mm "), {p.LS}),
        pc::usingText(in + pc::cp("Außendurchmesser       D2 : ###### mm "), {p.D2 + s}),
        pc::usingText(in + pc::cp("Teilung                T  : ###### "), {p.T}),
        pc::usingText(in + pc::cp("Abwicklungslänge       U2 : ###### mm "), {p.U2}),
        pc::usingText(in + pc::cp("Teilungslänge          TL : ####.# mm "), {TL}),
        pc::usingText(in + pc::cp("Maß                    A  : ###### mm "), {p.A}),
        pc::usingText(in + pc::cp("Material        :  \\          \\"), {p.Material}),
        pc::usingText(thickness, {p.Thickness}),
        pc::usingText(in + pc::cp("Stückzahl       :  \\ \\ "), {p.Quantity}),
        pc::usingText(in + pc::cp("Auftrags-Nr.    :  \\          \\"), {p.OrderNo}),
    };
}

}  // namespace

// Repeats the listing and the coordinate pages until the closing question returns a choice above
// 2; a lower one starts again from the listing.
void ShowResults(Program& p) {
    const int n = static_cast<int>(p.T);
    for (;;) {
        pc::cls();
        ground::DrawHalfBlockFrame();
        pc::printAt(2, 29, "***  ANSCHNITT ***");
        pc::printAt(3, 29, "------------------");
        const std::vector<Bytes> lines = ValueLines(p, false);
        for (int k = 0; k < 9; ++k) pc::printAt(5 + k, 19, lines[k]);
        // Rows 15 to 18; row 14 stays blank to part the order data from the dimensions on rows 5
        // to 13.
        for (int k = 9; k < 13; ++k) pc::printAt(15 + k - 9, 19, lines[k]);
        ground::WaitForPageKey();

        // coordinate pages of 13 points, rows 8 to 20
        ground::ListInPages(
            n, 8,
            [] {
                pc::cls();
                ground::DrawHalfBlockFrame();
                pc::printAt(4, 27, "*** Stutzenabwicklung ***");
                pc::printAt(6, 20, "  X-Koordinaten         Y-Koordinaten ");
                pc::printAt(7, 20, " ======================================");
            },
            [&](int i, int row) {
                const double k = i;
                pc::printAt(row, 20,
                            pc::usingText("X (##) = ##### mm      Y (##) = ##### mm", {k, p.X[i], k, p.Y2[i]}));
            });

        Bytes key;
        float choice = 0;
        AskKey(19, 22, pc::cp("Zurük [ Z ], Hauptmenue [ H ] :"), "zZhH", key, choice);
        if (choice > 2) return;
    }
}

void PrintResults(Program& p) {
    const int n = static_cast<int>(p.T);
    const Bytes in(18, ' ');
    pc::lprint("\x1b@");
    pc::lprintLine();
    pc::lprintLine(Bytes(77, '-'));
    pc::lprintLine("                      ***  ANSCHNITT rund/rund  ***");
    pc::lprintLine(Bytes(77, '-'));
    pc::cls();
    pc::lprintLine();
    const std::vector<Bytes> lines = ValueLines(p, true);
    for (int k = 0; k < 9; ++k) pc::lprintLine(lines[k]);
    pc::lprintLine();
    pc::lprintLine();
    for (int k = 9; k < 13; ++k) pc::lprintLine(lines[k]);
    pc::cls();
    pc::lprintLine();
    pc::lprintLine();
    pc::lprintLine(in + "Stutzenabwicklung ");
    pc::lprintLine(Bytes(78, '\xcd'));
    pc::lprintLine(in + "X-Koord.               Y - Koord.");
    pc::lprintLine("                 ------------------     ------------------");
    // Includes both ends of the seam: T = 24 prints 25 lines. Two index places are enough because
    // the form takes T up to 96 only.
    for (int i = 0; i <= n; ++i) {
        const double k = i;
        pc::lprintLine(pc::usingText(in + "X(##) = ###### mm      Y(##) = ###### mm", {k, p.X[i], k, p.Y2[i]}));
    }
    pc::lprintLine(Bytes(1, static_cast<char>(p.Display.FormFeed)));
}

}  // namespace kerbo_1
