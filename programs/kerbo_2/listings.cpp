// The input pages of the result screens and of the printout.
#include <cmath>

#include "kerbo_2.h"
#include "results.h"
#include "skeleton.h"

namespace kerbo_2 {

namespace {

// The outside diameters again: the thickness added in double precision.
double Outside(float mean, const Bytes& Thickness) { return double(mean) + double(pc::numValue(Thickness)); }

// Multiplies by 180 over the program's own PI, which must be set by then: 0.5236 gives about 30.
double Degrees(const Program& p, float radians) { return radians / p.PI * 180; }

// Slant distance from the cone's apex to the edge of diameter DZ, with BETA as the half angle: DZ
// 200 and 30 degrees give 200 / (2 * 0.5) = 200. It uses the stored DZ, without the thickness that
// Outside adds. BETA must not be 0, since the sine is the divisor; both callers test that first.
double Radius(const Program& p) { return pc::fdiv(p.DZ, 2 * std::sin(p.BETA)); }

// Lays the input out on fixed rows of one text screen. PrintInputPage carries the same values in
// its own wording and spacing, so a value added here has to be added there too.
void ShowInputPage(const Program& p) {
    // The body lines share column 16; only the title is placed by itself.
    auto at = [](int row, const Bytes& text) { pc::printAt(row, 16, text); };
    pc::printAt(2, 30, "*** EINGABEDATEN ***");
    at(4, "   Hauptrohr");
    // D1 is stored less the sheet thickness: a stored 197 with a thickness text of 3 shows as 200.
    at(5, pc::usingText(pc::cp("   Durchmesser (außen)       D1 =###### mm"), {Outside(p.D1, p.Thickness)}));
    at(8, "   Nebenkegel");
    at(9, pc::usingText(pc::cp("   Stutzenlänge              LS =###### mm"), {p.LS}));
    at(10, pc::usingText(pc::cp("   Durchmesser (außen)       DZ =###### mm"), {Outside(p.DZ, p.Thickness)}));
    at(11, pc::usingText(pc::cp("   Kegelwinkel                ß =###.## Grad"), {Degrees(p, p.BETA)}));
    at(12, pc::usingText(pc::cp("   Neigungswinkel             α =###.## Grad"), {Degrees(p, p.ALPHA)}));
    at(13, pc::usingText("   Versatz                   VS =####.## mm", {p.Zc}));
    at(15, pc::usingText("   Teilung                   T  =###### ", {double(p.T)}));
    at(16, pc::usingText(pc::cp("   Teilungslänge  (φ DZ)     TL =####.# mm "), {p.Results.TL}));
    at(17, pc::usingText(pc::cp("   Maß                       A  =#####.# mm "), {p.Results.A}));
    // With BETA 0 the branch is a cylinder and has no apex, so there is no radius to show; row 18
    // is then left out and the rows below keep their places.
    if (p.BETA != 0) at(18, pc::usingText("   Radius                    RR =##### mm ", {Radius(p)}));
    // The format is put together at run time because the thickness field depends on the thickness
    // text. The values are taken in the order of the fields, so thickness comes before material.
    at(19, pc::usingText(pc::cp("   Blechstärke :  ") + StringFieldFor(p.Thickness, 3) +
                             " mm    Material     : \\         \\",
                         {p.Thickness, p.Material}));
    // A backslash pair is a text field as wide as the pair and the blanks between: 3 characters
    // for the quantity, 11 for the order number.
    at(20, pc::usingText(pc::cp("   Stückzahl   : \\ \\        Auftrags-Nr. : \\         \\"), {p.Quantity, p.OrderNo}));
}

// Builds the page from top to bottom with no row numbers, so each blank line is part of the
// layout.
void PrintInputPage(const Program& p) {
    const Bytes rule(77, '-');
    auto line = [](const Bytes& text) { pc::lprintLine(text); };
    line("");
    line(rule);
    line("                 ***  ANSCHNITT RUND/KONISCH   (2teilig)  ***");
    line(rule);
    line("");
    line("           Hauptrohr");
    line(pc::usingText(pc::cp("           Durchmesser (außen)        D1 =###### mm"), {Outside(p.D1, p.Thickness)}));
    line("");
    line("           Nebenkegel");
    line(pc::usingText(pc::cp("           Stutzenlänge               LS =###### mm"), {p.LS}));
    line(pc::usingText(pc::cp("           Durchmesser (außen)        DZ =###### mm"), {Outside(p.DZ, p.Thickness)}));
    line(pc::usingText(pc::cp("           Kegelwinkel                 ß =###.## Grad"), {Degrees(p, p.BETA)}));
    line(pc::usingText(pc::cp("           Neigungswinkel              α =###.## Grad"), {Degrees(p, p.ALPHA)}));
    line(pc::usingText("           Versatz                    VS =####.## mm", {p.Zc}));
    line("");
    line(pc::usingText("           Teilung                     T =###### ", {double(p.T)}));
    line(pc::usingText(pc::cp("           Teilungslänge              TL =####.# mm"), {p.Results.TL}));
    line(pc::usingText(pc::cp("           Maß                        A  =#####.# mm "), {p.Results.A}));
    // Without a radius the line is dropped here, and what follows moves up by one.
    if (p.BETA != 0) line(pc::usingText("           Radius                     RR =##### mm ", {Radius(p)}));
    line("");
    line("");
    line(pc::usingText(pc::cp("           Blechstärke               :   ") + StringFieldFor(p.Thickness, 3) + " mm",
                       {p.Thickness}));
    line(pc::usingText("           Material                  :   \\         \\", {p.Material}));
    line(pc::usingText("           Auftrags-Nr.              :   \\         \\", {p.OrderNo}));
    line(pc::usingText(pc::cp("           Stückzahl                 :   \\ \\ "), {p.Quantity}));
    // Sends the form feed as one raw byte, not as a number text, so that the lists start on a new
    // page.
    line(Bytes(1, static_cast<char>(p.Display.FormFeed)));
}

}  // namespace

void ShowResults(Program& p) {
    // The input page goes in as a callback, so ShowResultSections decides when it is drawn. The
    // lambda holds p by reference and has to be used while p exists.
    ShowResultSections(p.Results, p.T, [&] { ShowInputPage(p); });
}

// Prints the input page and then the lists of half 1 and half 2. A run-time error on the way is
// not caught here and ends the printout.
void PrintResults(Program& p) {
    // the program's run-error handler is already the one around the menu
    AskPrinterOn();
    pc::cls();
    // ESC @ resets an ESC/P printer to its defaults, so settings left from earlier output do not
    // affect these pages. It has to go out before the first line.
    pc::lprint("\x1b@");
    PrintInputPage(p);
    // Halves are numbered 1 and 2, as in the rows of the half tables.
    for (int16_t h = 1; h <= 2; ++h)
        PrintHalfLists(p.Results, p.T, p.OrderNo, h, "( rauchrohrseitig )", p.Display.FormFeed);
}

}  // namespace kerbo_2
