// The result screens, the result printout and the picture printout.
#include <cmath>

#include "kerbo_3.h"
#include "results.h"
#include "skeleton.h"

namespace kerbo_3 {

namespace {

// The outside diameters again: the thickness added in double precision.
double Outside(float mean, const Bytes& Thickness) { return double(mean) + double(pc::numValue(Thickness)); }

// p.PI is the divisor, so it has to be set before the call; clearing the program data wipes it and
// the menu code sets it again. A value of p.PI / 2 gives 90.
double Degrees(const Program& p, float radians) { return radians / p.PI * 180; }

// Half the mean diameter over the sine of the cone angle is the slant length from the apex to the
// circle of DZ, which is the radius of the developed sheet. With DZ = 210 and 4 degrees: 210 / (2
// * 0.06976) = about 1505 mm. The sine is 0 for a cylinder, so callers must test BETA first.
double Radius(const Program& p) { return pc::fdiv(p.DZ, 2 * std::sin(p.BETA)); }

// The program holds the mean diameters and the angles in radians here, so the page turns them back
// into the outside diameters and degrees of the drawing. The results must exist already, since TL
// and A are read from them.
void ShowInputPage(const Program& p) {
    auto at = [](int row, const Bytes& text) { pc::printAt(row, 16, text); };
    pc::printAt(2, 30, "*** EINGABEDATEN ***");
    at(4, "   Hauptkegel");
    // A mean diameter of 398 with sheet of 2 mm shows as 400.
    at(5, pc::usingText(pc::cp("   Durchmesser (außen)      DK1 =###### mm"), {Outside(p.DK1, p.Thickness)}));
    at(6, pc::usingText(pc::cp("   Durchmesser (außen)      DK2 =###### mm"), {Outside(p.DK2, p.Thickness)}));
    at(7, pc::usingText(pc::cp("   Höhe                       H =###### mm"), {p.H}));
    at(8, pc::usingText(pc::cp("   Maß                       YH =###### mm"), {p.YH}));
    at(10, "   Nebenkegel (Zylinder)");
    at(11, pc::usingText(pc::cp("   Länge                     LS =###### mm"), {p.LS}));
    at(12, pc::usingText(pc::cp("   Durchmesser (außen)       DZ =###### mm"), {Outside(p.DZ, p.Thickness)}));
    at(13, pc::usingText(pc::cp("   Kegelwinkel                ß =###.## Grad"), {Degrees(p, p.BETA)}));
    at(14, pc::usingText(pc::cp("   Neigungswinkel             α =###.## Grad"), {Degrees(p, p.ALPHA)}));
    // The offset is read from Zc, the small end's centre coordinate, which the form sets equal to
    // VS.
    at(15, pc::usingText("   Versatz                   VS =####.## mm", {p.Zc}));
    at(16, pc::usingText("   Teilung                   T  =###### ", {double(p.T)}));
    at(17, pc::usingText(pc::cp("   Teilungslänge  (φ DZ)     TL =####.# mm "), {p.Results.TL}));
    at(18, pc::usingText(pc::cp("   Maß                       A  =#####.# mm "), {p.Results.A}));
    // A cylinder develops into a rectangle and has no radius, so row 19 stays empty for it; the
    // test also keeps Radius from dividing by zero.
    if (p.BETA != 0) at(19, pc::usingText("   Radius                    RR =##### mm ", {Radius(p)}));
    // The thickness is kept as a text, so its part of the format is built from that text and
    // joined in before the values are filled in.
    at(20, pc::usingText(pc::cp("   Blechstärke :  ") + kerbo_2::StringFieldFor(p.Thickness, 3) +
                             " mm      Material :  \\         \\",
                         {p.Thickness, p.Material}));
    at(21, pc::usingText(pc::cp("   Stückzahl   : \\ \\          Auftrags-Nr.    : \\         \\"),
                         {p.Quantity, p.OrderNo}));
}

// Prints the same values as the screen page, but line after line instead of at fixed rows. Without
// the radius line a cylinder's page is one line shorter, which does no harm because the form feed
// ends the page.
void PrintInputPage(const Program& p) {
    const Bytes rule(77, '-');
    auto line = [](const Bytes& text) { pc::lprintLine(text); };
    line("");
    line(rule);
    line("            ***  ANSCHNITT KONISCH/KONISCH(RUND)  (2teilig)  ***");
    line(rule);
    line("");
    line("           Hauptkegel");
    line(pc::usingText(pc::cp("           Durchmesser (außen)       DK1 =###### mm"), {Outside(p.DK1, p.Thickness)}));
    line(pc::usingText(pc::cp("           Durchmesser (außen)       DK2 =###### mm"), {Outside(p.DK2, p.Thickness)}));
    line(pc::usingText(pc::cp("           Höhe                        H =###### mm"), {p.H}));
    line(pc::usingText(pc::cp("           Maß                        YH =###### mm"), {p.YH}));
    line("");
    line("           Nebenkegel (Zylinder)");
    line(pc::usingText(pc::cp("           Länge                      LS =###### mm"), {p.LS}));
    line(pc::usingText(pc::cp("           Durchmesser (außen)        DZ =###### mm"), {Outside(p.DZ, p.Thickness)}));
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
    line(pc::usingText(pc::cp("           Blechstärke               :   ") + kerbo_2::StringFieldFor(p.Thickness, 3) + " mm",
                       {p.Thickness}));
    line(pc::usingText("           Material                  :   \\         \\", {p.Material}));
    line(pc::usingText("           Auftrags-Nr.              :   \\         \\", {p.OrderNo}));
    line(pc::usingText(pc::cp("           Stückzahl                 :   \\ \\ "), {p.Quantity}));
    line("");
    line("");
    // Tells the reader why lists for a single half follow; HalvesToPrint asks the same question,
    // so note and lists agree.
    if (EqualHalves(p)) line("           *** Abwicklung 1. Haelfte = Abwicklung 2. Haelfte ***");
    line(Bytes(1, static_cast<char>(p.Display.FormFeed)));
}

// Used for the lists and for the pictures, so both printouts cover the same halves.
int16_t HalvesToPrint(const Program& p) { return EqualHalves(p) ? 1 : 2; }

}  // namespace

bool EqualHalves(const Program& p) { return p.Yc == 0; }

// The input page goes in as a callback, which leaves it to the shared viewer when to draw it among
// the result sections.
void ShowResults(Program& p) {
    kerbo_2::ShowResultSections(p.Results, p.T, [&] { ShowInputPage(p); });
}

void PrintResults(Program& p) {
    // the program's run-error handler is already the one around the menu
    AskPrinterOn();
    pc::cls();
    // ESC @ resets an ESC/P printer, so settings left by an earlier job do not carry over. It has
    // to go out before the first line of the page.
    pc::lprint("\x1b@");
    PrintInputPage(p);
    // Halves are numbered from 1, and the number is handed on to the list printing.
    for (int16_t h = 1; h <= HalvesToPrint(p); ++h)
        kerbo_2::PrintHalfLists(p.Results, p.T, p.OrderNo, h, "( hauptkegelseitig )", p.Display.FormFeed);
}

// The graphics mode is set before the printer question, and the screen is cleared after it, so
// that nothing of the question is left when the first half is drawn.
void PrintPictures(Program& p) {
    pc::screenMode(static_cast<int>(p.Display.GraphicsMode));
    AskPrinterOn();
    pc::cls();
    kerbo_2::SendHalfPictures(HalvesToPrint(p),
                              [&](int16_t h) { kerbo_2::DrawHalfForPrinter(p.Display, p.Results, p.Print, p.Yc, h); });
}

}  // namespace kerbo_3
