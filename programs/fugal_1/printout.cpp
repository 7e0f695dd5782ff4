/*
 * Lists the input and the results of the halves line by line on the printer. PrintResults asks for
 * the printer, builds the rule and the form feed once and passes them to the page functions, the
 * input page first. Values and point labels come from InputValues and PointLabel, which the screen
 * listing uses too, so a change there shows in both. PrintHalf writes two parts, the lengths with
 * the bend angles and then the coordinates, and ends both with the feed.
 */
#include <functional>

#include "fugal_1/results.h"
#include "kerbo_1/ground/skeleton.h"
#include "kerbo_2/halfresults.h"

namespace fugal_1 {

namespace {

const char* const PrintHalfName[3] = {"", "OBEREN HÄLFTE", "UNTEREN HÄLFTE"};
const pc::Bytes Margin(12, ' ');

void Line(const pc::Bytes& s = {}) { pc::lprintLine(s); }
// Texts with umlauts have to pass through pc::cp on their way to the printer; plain ASCII texts
// can go to Line directly.
void CpLine(const char* utf8) { pc::lprintLine(pc::cp(utf8)); }
pc::Bytes Letter(int code) { return pc::Bytes(1, static_cast<char>(code)); }

void PrintInputPage(const Program& p, const pc::Bytes& rule, const pc::Bytes& feed) {
    ValueLine place[3], rectangle[4], circle[4];
    InputValues(p, place, rectangle, circle);
    // The templates begin with three blanks of their own, so eight more bring them level with the
    // lines below that are written out with eleven.
    auto value = [](const ValueLine& v) { Line("        " + pc::usingText(pc::cp(v.Template), {v.Value})); };
    pc::lprint("\x1b@");
    Line();
    Line(rule);
    CpLine("         ***  ÜBERGANGSSEGMENT `RUND AUF RECHTECKIG'   (2teilig) ***");
    Line(rule);
    Line();
    for (const ValueLine& v : place) value(v);
    Line();
    Line("           Rechteckquerschnitt");
    for (const ValueLine& v : rectangle) value(v);
    Line();
    Line("           Kreisquerschnitt");
    for (const ValueLine& v : circle) value(v);
    // The arc between neighbouring circle points, taken on the mean diameter and not on the
    // outside one listed above: 431 mm in 24 parts gives 56.4 mm.
    Line(pc::usingText(pc::cp("           Teilungslänge             TL  =####.# mm"), {p.Mean.D / p.T * p.PI}));
    Line();
    Line();
    Line(pc::usingText(
        pc::cp("           Blechstärke               :   ") + kerbo_2::StringFieldFor(p.Thickness, 3) + " mm",
        {p.Thickness}));
    Line(pc::usingText("           Material                  :   \\         \\", {p.Material}));
    Line(pc::usingText("           Auftrags-Nr.              :   \\         \\", {p.OrderNo}));
    Line(pc::usingText(pc::cp("           Stückzahl                 :   \\ \\ "), {p.Quantity}));
    Line();
    Line();
    if (EqualHalves(p)) Line("           *** Abwicklung obere Haelfte = Abwicklung untere Haelfte ***");
    Line(feed);
}

void PrintHalf(const Program& p, int16_t h, const pc::Bytes& rule, const pc::Bytes& feed) {
    // k is the first of the half's two fans, 1 or 3, and q the number of circle segments in a fan.
    // c below is the number of the half's third corner, 3 or 6, from which the other corner
    // numbers are counted.
    const int k = 2 * h - 1, T = p.T, q = T / 4;
    const double c = 3 * h;
    const pc::Bytes name = pc::cp(PrintHalfName[h]);
    const pc::Bytes orderLine = pc::usingText(" Auftrags-Nr.    : \\         \\", {p.OrderNo});
    Line(orderLine);
    Line();
    Line(rule);
    CpLine(h == 1 ? "          **********      OBERE ABWICKLUNGSHÄLFTE      **********"
                  : "          **********      UNTERE ABWICKLUNGSHÄLFTE      **********");
    Line(rule);
    Line();
    CpLine("            * Länge der Kanten und Strahlen der *");
    Line("                     * " + name + " *");
    Line(Margin + pc::Bytes(37, '='));
    Line();
    // Half 1 lists the edges 1/2, 2/3 and 3/4, half 2 the edges 4/5, 5/6 and 6/7; HalfSide counts
    // its sides from 1.
    for (int i = 0; i < 3; ++i)
        Line(pc::usingText(Margin + "Kante ##/#  : ##### mm", {c - 2 + i, c - 1 + i, p.HalfSide[h][i + 1]}));
    // The seams run from the half's first corner to circle point A and from its last corner to the
    // last circle point, M for T = 24. Half 1 reads SeamLength 1 and 3, half 2 reads 3 and 5.
    Line(pc::usingText(Margin + "Kante ##/\\\\ : ##### mm", {c - 2, Bytes("A"), p.SeamLength[2 * h - 1]}));
    Line(pc::usingText(Margin + "Kante ##/\\\\ : ##### mm", {c + 1, Letter(T / 2 + 65), p.SeamLength[2 * h + 1]}));
    Line();
    // Both fans have q + 1 rays and stand side by side. The second fan's lengths follow the
    // first's directly, hence the offset q + 1, but its letters start at q because the fans meet
    // in one circle point: with T = 24 the left column ends with G and the right one begins with
    // G.
    for (int r = 0; r <= q; ++r) {
        Line(pc::usingText(Margin + "Strahl ##/\\\\: ##### mm         Strahl ##/\\\\: ##### mm ",
                           {c - 1, Letter(65 + r), p.RayLength(p.FirstRay[k] + r), c, Letter(q + 65 + r),
                            p.RayLength(p.FirstRay[k] + r + q + 1)}));
    }
    Line();
    Line();
    Line(Margin + "* Kantungswinkel an den einzelnen Biegelinien *");
    Line(pc::cp("                 des Übergangs auf der ") + name);
    Line(Margin + pc::Bytes(48, '='));
    // Here the fans come one below the other. The letter offset moves on by q for the second
    // corner, so the shared circle point is listed twice, once with the bend at either corner.
    for (int corner = k; corner <= k + 1; ++corner) {
        for (int r = 0; r <= q; ++r) {
            Line(pc::usingText(Margin + "Winkel um Linie ##/\\\\: ###.## Grad",
                               {c - 1 + (corner - k), Letter((corner - k) * q + 65 + r), p.BendAngle[corner](r)}));
        }
    }
    Line(feed);

    Line(orderLine);
    Line();
    Line("          *  Abwicklungskoord. der " + name + " *");
    Line("              X-Koordinaten       Y-Koordinaten");
    Line("              " + pc::Bytes(33, '='));
    for (int j = 1; j <= p.N; ++j) {
        Line(pc::usingText("              X(\\\\)=##### mm      ", {PointLabel(h, j), p.HalfX(h, j)}) +
             pc::usingText("Y(\\\\)=##### mm", {PointLabel(h, j), p.HalfY(h, j)}));
    }
    Line(feed);
}

}  // namespace

void PrintResults(const Program& p) {
    ground::AskPrinterOn();
    pc::cls();
    const pc::Bytes rule(77, '-'), feed(1, static_cast<char>(p.Display.FormFeed));
    PrintInputPage(p, rule, feed);
    // When the halves are equal only the upper one is printed; the note on the input page says
    // that it stands for both.
    for (int16_t h = 1; h <= (EqualHalves(p) ? 1 : 2); ++h) PrintHalf(p, h, rule, feed);
}

}  // namespace fugal_1
