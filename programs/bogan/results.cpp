/*
 * Puts the results of a computation on the screen and on the printer, reading Program without
 * changing it. ValueLines builds the value lines for both, while order data and coordinates have
 * their own templates in each. ComputeDevelopment must have run first, since T and the tables have
 * to belong together; MenuRound sees to that by asking for InputState Accepted.
 */
#include <vector>

#include "bogan/bogan.h"
#include "kerbo_1/ground/frames.h"
#include "kerbo_1/ground/skeleton.h"

namespace bogan {
namespace {

// ALPHA is held in radians after the computation; the listings show degrees.
float AlphaDegrees(const Program& p) { return p.ALPHA * 180 / 3.14159f; }

// The value lines of the screen and of the printout (there 12 places further right); the K
// dimension, the last, stands apart.
std::vector<Bytes> ValueLines(const Program& p) {
    auto line = [](const char* tmpl, std::initializer_list<pc::UsingArg> args) {
        return pc::usingText(pc::cp(tmpl), args);
    };
    // Both callers pick these lines by position, 0 to 7 as a block and 8 on its own, so a line
    // added or moved here means changing them too.
    return {
        line("Rohrdurchmesser (außen) D = ####.# mm", {p.D}),
        line("Krümmerradius           R = ####.# mm", {p.R}),
        line("Anzahl der Krümmerteile N = ###", {p.N}),
        line("Winkel                  ß = ####.# Grad", {p.BETA}),
        line("Winkel                  α = ####.# Grad", {AlphaDegrees(p)}),
        line("Abwicklungslänge        U = ####.# mm", {p.U}),
        line("Teilung                 T = ### ", {static_cast<double>(p.T)}),
        line("Teilungslänge           TL= ####.# mm", {p.TL}),
        line("K-Maß                   K = ####.# mm", {p.K}),
    };
}

void ShowValuesPage(const Program& p) {
    ground::ShowTitleBox("FERTIGUNGSANGABEN");
    auto line = [](int row, const char* tmpl, std::initializer_list<pc::UsingArg> args) {
        pc::printAt(row, 10, pc::usingText(pc::cp(tmpl), args));
    };
    // Each pair of backslashes marks a text field whose width counts both marks and the blanks
    // between them: the quantity below has three places.
    line(6, "Auftrags-Nr.: \\         \\ ", {p.OrderNo});
    line(7, "Werkstoff   : \\         \\", {p.Material});
    line(8, "Blechdicke  : \\   \\ mm", {p.Thickness});
    line(9, "Stückzahl   : \\ \\", {p.Quantity});
    const std::vector<Bytes> values = ValueLines(p);
    for (int k = 0; k < 8; ++k) pc::printAt(11 + k, 10, values[static_cast<size_t>(k)]);
    pc::printAt(20, 10, values[8]);
    ground::WaitForPageKey();
}

void ShowCoordinateHeading() {
    ground::ShowTitleBox("FERTIGUNGSANGABEN");
    pc::printAt(6, 21, pc::cp(" *Anreißmaße für die Segmentfertigung*"));
    pc::printAt(7, 24, "X-Koordinaten       Y-Koordinaten");
    pc::printAt(8, 24, "=================================");
}

// T / 4 is the last index ComputeDevelopment fills, 6 for T 24. It divides evenly because the form
// accepts only multiples of 4.
void ShowCoordinatePages(const Program& p) {
    ground::ListInPages(p.T / 4, 9, ShowCoordinateHeading, [&](int i, int row) {
        const double n = i;
        pc::printAt(row, 24, pc::usingText("X(##)=##### mm", {n, p.X[i]}));
        pc::printAt(row, 42, pc::usingText("Y(##)=##### mm", {n, p.Y[i]}));
    });
}

}  // namespace

void ShowResults(Program& p) {
    for (;;) {
        ShowValuesPage(p);
        ShowCoordinatePages(p);
        Bytes key;
        float choice = 0;
        // The choice is the key's place in "zZhH": 1 and 2 start again at the values page, 3 and 4
        // go back to the menu.
        AskKey(19, 23, pc::cp("Zurückblättern  [ Z ] , Hauptmenue [ H ] :"), "zZhH", key, choice);
        if (choice > 2) return;
    }
}

// Writes nothing to the screen, because MenuRound goes on with its prompt over the old menu.
void PrintResults(Program& p) {
    auto line = [](const char* tmpl, std::initializer_list<pc::UsingArg> args) {
        pc::lprintLine(pc::usingText(pc::cp(tmpl), args));
    };
    auto text = [](const char* t) { pc::lprintLine(pc::cp(t)); };
    const Bytes rule(60, '-');

    // The C stands in a literal of its own because it is also a hex digit and would otherwise be
    // read as part of the escape before it.
    pc::lprint("\x1b@\x1b" "C" "\x47");
    pc::lprintLine(rule);
    text("                   *** ANFANGSSEGMENT ***");
    pc::lprintLine(rule);
    text("");
    line("            Auftrags-Nr.    : \\         \\ ", {p.OrderNo});
    line("            Werkstoff       : \\          \\", {p.Material});
    line("            Blechdicke      : \\   \\ mm", {p.Thickness});
    line("            Stückzahl       : \\ \\", {p.Quantity});
    text("");
    text("");
    const std::vector<Bytes> values = ValueLines(p);
    for (size_t k = 0; k < 8; ++k) pc::lprintLine(Bytes(12, ' ') + values[k]);
    text("");
    pc::lprintLine(Bytes(12, ' ') + values[8]);
    for (int k = 0; k < 4; ++k) text("");
    text("             *Anreißmaße für die Segmentfertigung*");
    text("               X-Koordinaten       Y-Koordinaten");
    text("            =======================================");
    // The end is included: T 24 prints seven rows, 0 to 6.
    for (int i = 0; i <= p.T / 4; ++i) {
        double n = i;
        line("               X(##)=##### mm      Y(##)=##### mm", {n, p.X[i], n, p.Y[i]});
    }
    pc::lprintLine(Bytes(1, static_cast<char>(p.Display.FormFeed)));
}

}  // namespace bogan
