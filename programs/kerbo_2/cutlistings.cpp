/*
 * Lists a conical cut's branch, division and order data on the screen and on the printer, and runs
 * the whole result printout. Screen and printer have separate format texts with different column
 * widths, so a changed line has to be changed in both. The angles are converted back from radians
 * and the division values come from Development, so the listings are valid only after a
 * computation.
 */
#include "kerbo_2/cutlistings.h"

#include <algorithm>
#include <cmath>

#include "kerbo_1/ground/skeleton.h"
#include "kerbo_2/halfresults.h"

namespace kerbo_2 {

namespace {

using pc::Bytes;

double Degrees(const BranchCut& p, float radians) { return ListedDegrees(radians, p.PI); }

// Slant length from the cone's apex to the rim: a MeanDZ of 198 with BETA at 30 degrees gives 198
// / (2 * 0.5) = 198. A BETA of 0 is a cylinder without an apex and would divide by zero, so both
// callers test for it first.
double Radius(const BranchCut& p) { return pc::fdiv(p.MeanDZ, 2 * std::sin(p.BETA)); }

// The label in code page 437, filled up with blanks to Width.
Bytes Label(const char* utf8, size_t Width) {
    // Converting before padding makes one byte one column; an umlaut in UTF-8 would count twice
    // and pull the values to the left. A label longer than Width is kept whole.
    Bytes b = pc::cp(utf8);
    b.resize(std::max(Width, b.size()), ' ');
    return b;
}

}  // namespace

void ShowBranchLines(const BranchCut& p, int Row, const char* Title, const char* LengthLabel) {
    auto at = [&](int k, const Bytes& text) { pc::printAt(Row + k, 16, text); };
    at(0, "   " + Bytes(Title));
    at(1, pc::usingText("   " + Label(LengthLabel, 26) + "LS =###### mm", {p.LS}));
    at(2, pc::usingText(pc::cp("   Durchmesser (außen)       DZ =###### mm"), {p.OutsideDZ}));
    at(3, pc::usingText(pc::cp("   Kegelwinkel                ß =###.## Grad"), {Degrees(p, p.BETA)}));
    at(4, pc::usingText(pc::cp("   Neigungswinkel             α =###.## Grad"), {Degrees(p, p.ALPHA)}));
    // Zc holds the offset that DeriveBranch took over from VS, the value the computation really
    // used.
    at(5, pc::usingText("   Versatz                   VS =####.## mm", {p.Zc}));
}

void ShowDivisionLines(const BranchCut& p, int Row) {
    auto at = [&](int k, const Bytes& text) { pc::printAt(Row + k, 16, text); };
    at(0, pc::usingText("   Teilung                   T  =###### ", {double(p.T)}));
    at(1, pc::usingText(pc::cp("   Teilungslänge  (φ DZ)     TL =####.# mm "), {p.Results.TL}));
    at(2, pc::usingText(pc::cp("   Maß                       A  =#####.# mm "), {p.Results.A}));
    if (p.BETA != 0) at(3, pc::usingText("   Radius                    RR =##### mm ", {Radius(p)}));
}

void PrintPageHead(const Bytes& Title) {
    const Bytes rule(77, '-');
    pc::lprintLine("");
    pc::lprintLine(rule);
    pc::lprintLine(Title);
    pc::lprintLine(rule);
    pc::lprintLine("");
}

void PrintBranchLines(const BranchCut& p, const char* Title, const char* LengthLabel) {
    auto line = [](const Bytes& text) { pc::lprintLine(text); };
    line("");
    line("           " + Bytes(Title));
    line(pc::usingText("           " + Label(LengthLabel, 27) + "LS =###### mm", {p.LS}));
    line(pc::usingText(pc::cp("           Durchmesser (außen)        DZ =###### mm"), {p.OutsideDZ}));
    line(pc::usingText(pc::cp("           Kegelwinkel                 ß =###.## Grad"), {Degrees(p, p.BETA)}));
    line(pc::usingText(pc::cp("           Neigungswinkel              α =###.## Grad"), {Degrees(p, p.ALPHA)}));
    line(pc::usingText("           Versatz                    VS =####.## mm", {p.Zc}));
    line("");
    line(pc::usingText("           Teilung                     T =###### ", {double(p.T)}));
    line(pc::usingText(pc::cp("           Teilungslänge              TL =####.# mm"), {p.Results.TL}));
    line(pc::usingText(pc::cp("           Maß                        A  =#####.# mm "), {p.Results.A}));
    if (p.BETA != 0) line(pc::usingText("           Radius                     RR =##### mm ", {Radius(p)}));
    line("");
    line("");
    PrintOrderLines(p.OrderNo, p.Material, p.Thickness, p.Quantity);
}

void PrintOrderLines(const Bytes& OrderNo, const Bytes& Material, const Bytes& Thickness, const Bytes& Quantity) {
    auto line = [](const Bytes& text) { pc::lprintLine(text); };
    // The thickness field is fitted to its text and joined in before the line is formatted.
    line(pc::usingText(pc::cp("           Blechstärke               :   ") + StringFieldFor(Thickness, 3) + " mm",
                       {Thickness}));
    // The two backslashes count along with the nine blanks between them, as in BASIC's PRINT
    // USING, so the field takes 11 characters and cuts a longer text.
    line(pc::usingText("           Material                  :   \\         \\", {Material}));
    line(pc::usingText("           Auftrags-Nr.              :   \\         \\", {OrderNo}));
    line(pc::usingText(pc::cp("           Stückzahl                 :   \\ \\ "), {Quantity}));
}

void PrintCutResults(const BranchCut& p, int16_t Halves, const Bytes& SideNote,
                     const std::function<void()>& InputPage) {
    // the program's run-error handler is already the one around the menu
    ground::AskPrinterOn();
    pc::cls();
    // ESC @ puts the printer back to its defaults, so it has to go out before the page and the
    // lists.
    pc::lprint("\x1b@");
    InputPage();
    // Halves count from 1: a value of 1 prints the first half alone.
    for (int16_t h = 1; h <= Halves; ++h) PrintHalfLists(p.Results, p.T, p.OrderNo, h, SideNote, p.Display.FormFeed);
}

}  // namespace kerbo_2
