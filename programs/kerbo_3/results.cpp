// The result screens, the result printout and the picture printout.
#include "kerbo_2/cutlistings.h"
#include "kerbo_2/halfresults.h"
#include "kerbo_3/kerbo_3.h"

namespace kerbo_3 {

namespace {

// Shared by the screen page and the printed page, so the branch has the same heading and length
// label in both.
const char* const Branch = "Nebenkegel (Zylinder)";
const char* const Length = "Länge";

// Shows the diameters from Outside, as they were typed: 400 appears as 400 although the
// computation took 398 for a 2 mm sheet.
void ShowInputPage(const Program& p) {
    auto at = [](int row, const Bytes& text) { pc::printAt(row, 16, text); };
    pc::printAt(2, 30, "*** EINGABEDATEN ***");
    at(4, "   Hauptkegel");
    at(5, pc::usingText(pc::cp("   Durchmesser (außen)      DK1 =###### mm"), {p.Outside.DK1}));
    at(6, pc::usingText(pc::cp("   Durchmesser (außen)      DK2 =###### mm"), {p.Outside.DK2}));
    at(7, pc::usingText(pc::cp("   Höhe                       H =###### mm"), {p.H}));
    at(8, pc::usingText(pc::cp("   Maß                       YH =###### mm"), {p.YH}));
    // The shared blocks start at rows 10 and 16 and this page writes rows 20 and 21 itself, so the
    // branch block has to end by row 15 and the division block by row 19.
    kerbo_2::ShowBranchLines(p, 10, Branch, Length);
    kerbo_2::ShowDivisionLines(p, 16);
    at(20, pc::usingText(pc::cp("   Blechstärke :  ") + kerbo_2::StringFieldFor(p.Thickness, 3) +
                             " mm      Material :  \\         \\",
                         {p.Thickness, p.Material}));
    at(21, pc::usingText(pc::cp("   Stückzahl   : \\ \\          Auftrags-Nr.    : \\         \\"),
                         {p.Quantity, p.OrderNo}));
}

// Takes the typed diameters like the screen page. The head comes first and the form feed last, so
// the lists of the halves begin on a new page.
void PrintInputPage(const Program& p) {
    auto line = [](const Bytes& text) { pc::lprintLine(text); };
    kerbo_2::PrintPageHead("            ***  ANSCHNITT KONISCH/KONISCH(RUND)  (2teilig)  ***");
    line("           Hauptkegel");
    line(pc::usingText(pc::cp("           Durchmesser (außen)       DK1 =###### mm"), {p.Outside.DK1}));
    line(pc::usingText(pc::cp("           Durchmesser (außen)       DK2 =###### mm"), {p.Outside.DK2}));
    line(pc::usingText(pc::cp("           Höhe                        H =###### mm"), {p.H}));
    line(pc::usingText(pc::cp("           Maß                        YH =###### mm"), {p.YH}));
    kerbo_2::PrintBranchLines(p, Branch, Length);
    line("");
    line("");
    // Depends on the same test as HalvesToPrint, so the note appears exactly when one half is
    // printed for both.
    if (EqualHalves(p)) line("           *** Abwicklung 1. Haelfte = Abwicklung 2. Haelfte ***");
    line(Bytes(1, static_cast<char>(p.Display.FormFeed)));
}

// The count for lists and pictures alike; it reads the computed results, so it is meaningful only
// after a computation.
int16_t HalvesToPrint(const Program& p) { return EqualHalves(p) ? 1 : 2; }

}  // namespace

// The small end's centre at height 0 alone does not make the halves alike on a cone: one half is
// printed for both only when the developed halves really agree.
bool EqualHalves(const Program& p) { return p.Yc == 0 && kerbo_2::HalvesAlike(p.Results); }

void ShowResults(Program& p) {
    kerbo_2::ShowResultSections(p.Results, p.T, [&] { ShowInputPage(p); });
}

void PrintResults(Program& p) {
    // The input page is a callback, so the shared printing can place it among its own steps.
    kerbo_2::PrintCutResults(p, HalvesToPrint(p), "( hauptkegelseitig )", [&] { PrintInputPage(p); });
}

void PrintPictures(Program& p) {
    // The shared routine gets both the equality and the count; both come from EqualHalves and
    // cannot contradict each other.
    kerbo_2::PrintPictures(p.Display, p.Results, p.Print, EqualHalves(p), HalvesToPrint(p));
}

}  // namespace kerbo_3
