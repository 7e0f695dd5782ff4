// The input pages of the result screens and of the printout.
#include "kerbo_2/cutlistings.h"
#include "kerbo_2/halfresults.h"
#include "kerbo_2/kerbo_2.h"

namespace kerbo_2 {

namespace {

// Both the screen and the printed page pass these two names on, so the branch is worded alike in
// each.
const char* const Branch = "Nebenkegel";
const char* const Length = "Stutzenlänge";

// Draws the lines of the main pipe and the order itself and leaves the branch and division lines
// to shared routines, which get only their first row. The rows set here have to stay clear of
// theirs.
void ShowInputPage(const Program& p) {
    auto at = [](int row, const Bytes& text) { pc::printAt(row, 16, text); };
    pc::printAt(2, 30, "*** EINGABEDATEN ***");
    at(4, "   Hauptrohr");
    // The diameter is kept as typed, so no thickness has to be added back.
    at(5, pc::usingText(pc::cp("   Durchmesser (außen)       D1 =###### mm"), {p.Outside.D1}));
    ShowBranchLines(p, 8, Branch, Length);
    ShowDivisionLines(p, 15);
    // Two fields, two values in the same order: the thickness text, then the material.
    at(19, pc::usingText(
               pc::cp("   Blechstärke :  ") + StringFieldFor(p.Thickness, 3) + " mm    Material     : \\         \\",
               {p.Thickness, p.Material}));
    at(20,
       pc::usingText(pc::cp("   Stückzahl   : \\ \\        Auftrags-Nr. : \\         \\"), {p.Quantity, p.OrderNo}));
}

void PrintInputPage(const Program& p) {
    PrintPageHead("                 ***  ANSCHNITT RUND/KONISCH   (2teilig)  ***");
    pc::lprintLine("           Hauptrohr");
    pc::lprintLine(pc::usingText(pc::cp("           Durchmesser (außen)        D1 =###### mm"), {p.Outside.D1}));
    PrintBranchLines(p, Branch, Length);
    // One raw byte ends the page, after the branch lines.
    pc::lprintLine(Bytes(1, static_cast<char>(p.Display.FormFeed)));
}

}  // namespace

void ShowResults(Program& p) {
    ShowResultSections(p.Results, p.T, [&] { ShowInputPage(p); });
}

void PrintResults(Program& p) {
    // The page is passed as a callback that holds p by reference, so PrintCutResults decides when
    // it is printed.
    PrintCutResults(p, 2, "( rauchrohrseitig )", [&] { PrintInputPage(p); });
}

}  // namespace kerbo_2
