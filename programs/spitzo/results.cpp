// The result screens and the result printout.
#include "kerbo_1/ground/skeleton.h"
#include "kerbo_2/cutlistings.h"
#include "kerbo_2/halfresults.h"
#include "spitzo/spitzo.h"

namespace spitzo {

using pc::Bytes;

namespace {

// Screen and printer both take their lists from here, so a change to these settings reaches both.
kerbo_2::HalfLists Lists(const Program& p) { return {p.Halves, p.Ray, nullptr, 30, 23}; }

// Each line has a fixed row, so a new line needs a free row or the ones below it moved. The
// printed counterpart is PrintInputBlock, with its own texts and masks, so a change to the data
// shown has to be made in both.
void ShowInputPage(const Program& p) {
    // The listed angles are derived from the radians, the same values EqualHalves tests, and not
    // from the typed degrees.
    const kerbo_5::Turns turn = kerbo_5::ListedTurns(p.Turn.Radians, p.PI);
    auto at = [](int row, const Bytes& text) { pc::printAt(row, 16, text); };
    pc::printAt(2, 30, "*** EINGABEDATEN ***");
    at(4, pc::usingText("   X-Koordinate              PX  =###### mm", {p.XP}));
    at(5, pc::usingText("   Y-Koordinate              PY  =###### mm", {p.YP}));
    at(6, pc::usingText("   Z-Koordinate              PZ  =###### mm", {p.ZP}));
    at(7, "   Kreisquerschnitt 1");
    at(8, pc::usingText(pc::cp("   Durchmesser (außen)       D1  =###### mm"), {p.Outside.D1}));
    at(9, pc::usingText("   Drehung um die Y-Achse    PHI1=###.## Grad", {turn.PHI1}));
    at(10, pc::usingText("   Drehung um die Z-Achse    PSI1=###.## Grad", {turn.PSI1}));
    at(11, "   Kreisquerschnitt 2");
    at(12, pc::usingText(pc::cp("   Durchmesser (außen)       D2  =###### mm"), {p.Outside.D2}));
    at(13, pc::usingText("   Drehung um die Y-Achse    PHI2=###.## Grad", {turn.PHI2}));
    at(14, pc::usingText("   Drehung um die Z-Achse    PSI2=###.## Grad", {turn.PSI2}));
    // T is an integer, unlike the float values around it, and is converted for the numeric mask.
    at(16, pc::usingText("   Teilung                   T   =###### ", {double(p.T)}));
    at(17, pc::usingText(pc::cp("   Teilungslänge  TL1=###.# mm   Teilungslänge  TL2=###.# mm"), {p.TL1, p.TL2}));
    // The thickness is kept as text, so its place in the mask is a string field made to suit that
    // text. Only the part with the umlaut needs pc::cp.
    at(19, pc::usingText(pc::cp("   Blechstärke :  ") + kerbo_2::StringFieldFor(p.Thickness, 3) +
                             " mm      Material :  \\         \\",
                         {p.Thickness, p.Material}));
    at(20, pc::usingText(pc::cp("   Stückzahl   : \\ \\          Auftrags-Nr.    : \\         \\"),
                         {p.Quantity, p.OrderNo}));
}

// The printer has no rows to address: the order of the calls is the layout, and the empty lines
// make the gaps.
void PrintInputBlock(const Program& p) {
    const kerbo_5::Turns turn = kerbo_5::ListedTurns(p.Turn.Radians, p.PI);
    auto line = [](const Bytes& text) { pc::lprintLine(text); };
    kerbo_2::PrintPageHead("                 ***  KONISCHES ROHRSEGMENT     (2teilig) ***");
    line(pc::usingText("           X-Koordinate              XP  =###### mm", {p.XP}));
    line(pc::usingText("           Y-Koordinate              YP  =###### mm", {p.YP}));
    line(pc::usingText("           Z-Koordinate              ZP  =###### mm", {p.ZP}));
    line("");
    line("           Kreisquerschnitt 1");
    line(pc::usingText(pc::cp("           Durchmesser (außen)       D1  =###### mm"), {p.Outside.D1}));
    line(pc::usingText("           Drehung um die Y-Achse    PHI1=###.## Grad", {turn.PHI1}));
    line(pc::usingText("           Drehung um die Z-Achse    PSI1=###.## Grad", {turn.PSI1}));
    line("");
    line("           Kreisquerschnitt 2");
    line(pc::usingText(pc::cp("           Durchmesser (außen)       D2  =###### mm"), {p.Outside.D2}));
    line(pc::usingText("           Drehung um die Y-Achse    PHI2=###.## Grad", {turn.PHI2}));
    line(pc::usingText("           Drehung um die Z-Achse    PSI2=###.## Grad", {turn.PSI2}));
    line("");
    line(pc::usingText("           Teilung                   T   =###### ", {double(p.T)}));
    line(pc::usingText(pc::cp("           Teilungslänge             TL1 =####.# mm"), {p.TL1}));
    line(pc::usingText(pc::cp("           Teilungslänge             TL2 =####.# mm"), {p.TL2}));
    line("");
    line("");
    kerbo_2::PrintOrderLines(p.OrderNo, p.Material, p.Thickness, p.Quantity);
    line("");
    line("");
    // This line tells the reader why lists for a single half follow: HalvesToPrint returns 1 on
    // the same condition.
    if (EqualHalves(p)) line("            *** Abwicklung 1. Haelfte = Abwicklung 2. Haelfte ***");
    // FormFeed is a numeric code, so it is turned into a text of one character before it can be
    // printed.
    line(Bytes(1, static_cast<char>(p.Display.FormFeed)));
}

}  // namespace

// The input page is handed over as a callback, so ShowResultSections decides when it is drawn.
void ShowResults(const Program& p) {
    kerbo_2::ShowResultSections(Lists(p), p.T, [&] { ShowInputPage(p); });
}

void PrintResults(const Program& p) {
    // the program's run-error handler is already the one around the menu
    ground::AskPrinterOn();
    pc::cls();
    // ESC @ resets an ESC/P printer to its defaults, so it has to go out before the first line;
    // sent later, it would undo settings made in between.
    pc::lprint("\x1b@");
    PrintInputBlock(p);
    // Built once and passed to the lists of each half, so that both carry the same order number.
    const Bytes orderLine = pc::usingText(" Auftrags-Nr.    : K \\     \\", {p.OrderNo});
    // Halves count from 1. With the preset YP of 100 the halves differ and both are listed; with
    // YP 0, no PSI turns and PHI1 equal to PHI2 the loop ends after half 1.
    for (int16_t h = 1; h <= HalvesToPrint(p); ++h)
        kerbo_2::PrintHalfLists(Lists(p), p.T, orderLine, h, "", p.Display.FormFeed);
}

}  // namespace spitzo
