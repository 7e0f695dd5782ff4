/*
 * Turns the stored results into text lines and lays them out as screen pages or printer pages. The
 * line builders are shared by both, so a change to a format string shows in both listings. Nothing
 * is developed here: lengths, half coordinates and sizes are read from the Program, which has to
 * hold a finished computation. A half is numbered 1 or 2, and its points carry on the numbers and
 * letters of the whole development.
 */
#include "fugal_2/results.h"

#include <vector>

#include "kerbo_1/ground/frames.h"
#include "kerbo_1/ground/skeleton.h"
#include "kerbo_2/halfresults.h"
#include "kerbo_2/segment_header.h"

namespace fugal_2 {

namespace {

const char* const ScreenHalfNames[2] = {"1. Hälfte", "2. Hälfte"};
const char* const PrintHalfNames[2] = {"1. HÄLFTE", "2. HÄLFTE"};

Bytes Letter(int k) { return Bytes(1, static_cast<char>(65 + k)); }

// The input lines of both listings, each behind Lead; the printout names the centre XP, YP, ZP
// (the screen PX, PY, PZ) and sets each group apart with an empty line.
std::vector<Bytes> InputLines(const Program& p, const Bytes& Lead, bool Printed) {
    // The name becomes part of the format string and only v fills the number field, so a name must
    // not contain characters that the format would take for a field.
    auto size = [&](const char* name, double v) {
        return pc::usingText(Lead + pc::cp("Maß (außen)               ") + name + "  =###### mm", {v});
    };
    auto turn = [&](const char* axis, const char* name, double degrees) {
        return pc::usingText(Lead + "Drehung um die " + axis + "-Achse    " + name + "=###.## Grad", {degrees});
    };
    // The angles are worked back from the radians that UnfoldTransition set, not read from the
    // degrees as typed.
    const kerbo_5::Turns listed = kerbo_5::ListedTurns(p.Turn.Radians, p.PI);
    const char* names[3][2] = {{"PX", "XP"}, {"PY", "YP"}, {"PZ", "ZP"}};
    std::vector<Bytes> lines;
    const float centre[3] = {p.XP, p.YP, p.ZP};
    // Printed serves as the column index, 0 for the screen name and 1 for the printed one.
    for (int k = 0; k < 3; ++k)
        lines.push_back(pc::usingText(Lead + Bytes(1, static_cast<char>('X' + k)) + "-Koordinate              " +
                                          names[k][Printed] + "  =###### mm",
                                      {centre[k]}));
    for (int r = 1; r <= 2; ++r) {
        if (Printed) lines.push_back("");
        lines.push_back(Lead + "Rechteckquerschnitt " + (r == 1 ? "1" : "2"));
        lines.push_back(size(r == 1 ? "A1" : "A2", r == 1 ? p.Outside.A1 : p.Outside.A2));
        lines.push_back(size(r == 1 ? "B1" : "B2", r == 1 ? p.Outside.B1 : p.Outside.B2));
        lines.push_back(turn("Y", r == 1 ? "PHI1" : "PHI2", r == 1 ? listed.PHI1 : listed.PHI2));
        lines.push_back(turn("Z", r == 1 ? "PSI1" : "PSI2", r == 1 ? listed.PSI1 : listed.PSI2));
    }
    return lines;
}

// The six edges of half h from the mean sizes: rectangle 1's by their numbers, then rectangle 2's
// by their letters.
std::vector<Bytes> EdgeLines(const Program& p, int16_t h) {
    // Half 2 starts where half 1 ends: k = 3 gives the edges 3/4, 4/5, 5/6 and D/E, E/F, F/G.
    const int k = 3 * (h - 1);
    const Sizes& m = p.Mean;
    // Rows are the three edges of a half, columns the rectangles. A half begins and ends in the
    // middle of an A side, hence half of A twice with the full B side between.
    const float lengths[3][2] = {{m.A1 / 2, m.A2 / 2}, {m.B1, m.B2}, {m.A1 / 2, m.A2 / 2}};
    std::vector<Bytes> lines;
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 3; ++i) {
            // One character is enough for a number, as the highest reached is 6.
            const Bytes from = r == 0 ? Bytes(1, static_cast<char>('0' + k + i)) : Letter(k + i);
            const Bytes to = r == 0 ? Bytes(1, static_cast<char>('0' + k + i + 1)) : Letter(k + i + 1);
            lines.push_back(pc::usingText("Kante   " + from + "/" + to + " : ##### mm", {lengths[i][r]}));
        }
    return lines;
}

// Line j of half h: ray k/2 for an even k, diagonal (k - 1)/2 for an odd one.
Bytes RayLine(const Program& p, int16_t h, int j) {
    // Ray holds rays and diagonals in turn. With six strips half 1 takes entries 0 to 6 and half 2
    // entries 6 to 12, so that the ray at the cut, entry 6, is listed with both halves.
    const int k = h == 1 ? j : p.SegmentCount + j;
    const int number = k % 2 == 0 ? k / 2 : (k - 1) / 2;
    // A diagonal ends one letter further on than its number: k = 7 gives number 3 and letter 4,
    // shown as 3/E, while k = 8 is ray 4/E.
    const int letter = k % 2 == 0 ? k / 2 : (k + 1) / 2;
    return pc::usingText("Strahl ##/\\\\: ##### mm", {double(number), Letter(letter), p.Ray(k)});
}

// Point j of half h on rectangle 1 and on rectangle 2.
Bytes Rect1Point(const Program& p, int16_t h, int j) {
    // The tables are indexed from 0 within each half, but the printed number runs on: with
    // HalfLast = 3, point 0 of half 2 is listed as 3.
    const double k = j + (h - 1) * p.HalfLast;
    return pc::usingText(" X1(##)=##### mm   Y1(##)=##### mm", {k, p.HalfX1(h, j), k, p.HalfY1(h, j)});
}
Bytes Rect2Point(const Program& p, int16_t h, int j) {
    const Bytes letter = Letter(j + (h - 1) * p.HalfLast);
    return pc::usingText(" X2(\\\\)=##### mm   Y2(\\\\)=##### mm", {letter, p.HalfX2(h, j), letter, p.HalfY2(h, j)});
}

const char* const CoordinateHead[] = {
    "         ++  KURVE 1  ++                        ++  KURVE 2  ++",
    " X-Koordinaten     Y-Koordinaten        X-Koordinaten     Y-Koordinaten",
    " ======================================================================",
};

void NewPage(int16_t h) {
    pc::cls();
    ground::DrawHalfBlockFrame();
    kerbo_2::ShowSegmentHeader(h);
}

void ShowCoordinates(const Program& p, int16_t h) {
    NewPage(h);
    pc::printAt(5, 22, "*  Abwicklungskoord. der " + pc::cp(ScreenHalfNames[h - 1]) + " *");
    for (int r = 0; r < 3; ++r) pc::printAt(6 + r, 4, CoordinateHead[r]);
    for (int j = 0; j <= p.HalfLast; ++j) {
        pc::printAt(9 + j, 4, Rect1Point(p, h, j));
        pc::printAt(9 + j, 43, Rect2Point(p, h, j));
    }
}

void ShowLengths(const Program& p, int16_t h) {
    NewPage(h);
    pc::printAt(5, 23, pc::cp("* Länge der Kanten und Strahlen der *"));
    pc::printAt(6, 22, pc::cp("* Übergangsabwickl. auf der ") + pc::cp(ScreenHalfNames[h - 1]) + " *");
    pc::printAt(7, 22, Bytes(39, '='));
    const std::vector<Bytes> edges = EdgeLines(p, h);
    // The six edges fill rows 8 to 13, and the rays follow from row 14. A further edge line would
    // be overwritten by the first ray.
    for (size_t i = 0; i < edges.size(); ++i) pc::printAt(8 + static_cast<int>(i), 30, edges[i]);
    for (int j = 0; j <= p.SegmentCount; ++j) pc::printAt(14 + j, 30, RayLine(p, h, j));
}

void ShowInputPage(const Program& p) {
    pc::printAt(2, 30, "*** EINGABEDATEN ***");
    const std::vector<Bytes> lines = InputLines(p, "   ", false);
    // Without the empty lines of the printout there are 13 lines, three for the centre and five
    // for each rectangle. They take rows 4 to 16 and stay clear of the order data from row 19.
    for (size_t i = 0; i < lines.size(); ++i) pc::printAt(4 + static_cast<int>(i), 16, lines[i]);
    pc::printAt(19, 16,
                pc::usingText(pc::cp("   Blechstärke :  ") + kerbo_2::StringFieldFor(p.Thickness, 3) +
                                  " mm      Material :  \\         \\",
                              {p.Thickness, p.Material}));
    pc::printAt(20, 16,
                pc::usingText(pc::cp("   Stückzahl   : \\ \\          Auftrags-Nr.    : \\         \\"),
                              {p.Quantity, p.OrderNo}));
}

// Each half starts with the order number, so that its sheet can be told apart from those of other
// orders. Feed goes out last and ends the page, which lets the caller print the halves one after
// the other.
void PrintHalf(const Program& p, int16_t h, const Bytes& Rule, const Bytes& Feed) {
    const Bytes name = pc::cp(PrintHalfNames[h - 1]);
    pc::lprintLine(pc::usingText(" Auftrags-Nr.    : \\         \\", {p.OrderNo}));
    pc::lprintLine();
    pc::lprintLine(Rule);
    pc::lprintLine(pc::cp(h == 1 ? "      **********        1. ABWICKLUNGSHÄLFTE      **********"
                                 : "      **********        2. ABWICKLUNGSHÄLFTE      **********"));
    pc::lprintLine(Rule);
    pc::lprintLine();
    pc::lprintLine(pc::cp("                 * Länge der Kanten und Strahlen der *"));
    pc::lprintLine(pc::cp("                * Übergangsabwickl. auf der ") + name + " *");
    pc::lprintLine("                " + Bytes(39, '='));
    pc::lprintLine();
    pc::lprintLine();
    for (const Bytes& edge : EdgeLines(p, h)) pc::lprintLine(Bytes(23, ' ') + edge);
    pc::lprintLine();
    for (int j = 0; j <= p.SegmentCount; ++j) pc::lprintLine(Bytes(23, ' ') + RayLine(p, h, j));
    for (int k = 0; k < 3; ++k) pc::lprintLine();
    pc::lprintLine("                  *  Abwicklungskoord. der " + name + " *");
    for (const char* head : CoordinateHead) pc::lprintLine(head);
    pc::lprintLine();
    for (int j = 0; j <= p.HalfLast; ++j) pc::lprintLine(Rect1Point(p, h, j) + "     " + Rect2Point(p, h, j));
    pc::lprintLine(Feed);
}

}  // namespace

void ShowResults(const Program& p) {
    kerbo_2::PageResultSections([&] { ShowInputPage(p); }, [&](int16_t h) { ShowCoordinates(p, h); },
                                [&](int16_t h) { ShowLengths(p, h); });
}

void PrintResults(const Program& p) {
    // the program's run-error handler is already the one around the menu
    ground::AskPrinterOn();
    pc::cls();
    const Bytes rule(77, '-'), feed(1, static_cast<char>(p.Display.FormFeed));
    const Bytes lead(11, ' ');
    // ESC @ resets an ESC/P printer to its initial settings. It is sent without a line end, so
    // that it takes up no line on the page.
    pc::lprint("\x1b@");
    pc::lprintLine();
    pc::lprintLine(rule);
    pc::lprintLine(pc::cp("       ***  ÜBERGANGSSEGMENT `RECHTECKIG AUF RECHTECKIG'   (2teilig) ***"));
    pc::lprintLine(rule);
    pc::lprintLine();
    for (const Bytes& line : InputLines(p, lead, true)) pc::lprintLine(line);
    pc::lprintLine();
    pc::lprintLine();
    pc::lprintLine(
        pc::usingText(lead + pc::cp("Blechstärke               :   ") + kerbo_2::StringFieldFor(p.Thickness, 3) + " mm",
                      {p.Thickness}));
    pc::lprintLine(pc::usingText(lead + "Material                  :   \\         \\", {p.Material}));
    pc::lprintLine(pc::usingText(lead + "Auftrags-Nr.              :   \\         \\", {p.OrderNo}));
    pc::lprintLine(pc::usingText(lead + pc::cp("Stückzahl                 :   \\ \\ "), {p.Quantity}));
    pc::lprintLine();
    pc::lprintLine();
    // The answer is fetched once, so that the note on the first page and the number of halves
    // printed cannot disagree.
    const bool equal = EqualHalves(p);
    if (equal) pc::lprintLine(lead + "*** Abwicklung 1. Haelfte = Abwicklung 2. Haelfte ***");
    pc::lprintLine(feed);
    for (int16_t h = 1; h <= (equal ? 1 : 2); ++h) PrintHalf(p, h, rule, feed);
}

}  // namespace fugal_2
