#include "kerbo_5/results.h"

#include <functional>

#include "kerbo_1/ground/frames.h"
#include "kerbo_1/ground/skeleton.h"
#include "kerbo_2/halfresults.h"
#include "kerbo_2/segment_header.h"
#include "shared.h"

namespace kerbo_5 {

namespace {

using pc::Bytes;

float Thickness(const Program& p) { return pc::numValue(p.Thickness); }

// Point k of a half's outline: its foot numbers, then the socket letters from "A".
Bytes PointLabel(int h, int k) {
    // In half 2, point 1 is corner 4 and point 4 is corner 7; point 5 of either half is character
    // 65, "A".
    return k <= 4 ? pc::numText(static_cast<float>(3 * h - 3 + k)) : Bytes(1, static_cast<char>(k + 60));
}

// The letter of ray r of fan f: the second fan of a half goes on from the socket point between.
Bytes RayLetter(const Program& p, int f, int r) {
    // With T = 24 the first fan runs from "A" to "G" and the second starts again at "G", since 24
    // / 4 + 65 = 71. Odd fans open a half, so fan 3 goes back to "A".
    const int base = f % 2 == 1 ? 65 : static_cast<int>(p.T) / 4 + 65;
    // Ray numbers run on through all four fans; subtracting the fan's first ray gives the position
    // within the fan.
    return Bytes(1, static_cast<char>(base + r - p.M.FanFirst[f]));
}

Bytes SocketLetter(int code) { return Bytes(1, static_cast<char>(code)); }

double Degrees(const Program& p) { return kerbo_2::ListedDegrees(p.ALPHA, p.PI); }

// The values of the input page, one line each, with the outside sizes again.
struct InputLine {
    const char* text;
    double value;
    // False for a heading, whose text has no number field; value is then ignored.
    bool hasValue;
};

std::vector<InputLine> InputLines(const Program& p, bool printer) {
    const double s = Thickness(p);
    const char* a = printer ? "Maß (außen)               A  =###### mm" : "Maß  (außen)              A  =###### mm";
    const char* b = printer ? "Maß (außen)               B  =###### mm" : "Maß  (außen)              B  =###### mm";
    return {
        {"Stutzenlänge              LS =###### mm", p.LS, true},
        {"Rechteckquerschnitt", 0, false},
        {a, p.A + s, true},
        {b, p.B + s, true},
        {"Anschlußstutzen", 0, false},
        {"Durchmesser (außen)       D2 =###### mm", p.D2 + s, true},
        {"Teilung                   T  =###### ", p.T, true},
        {"Teilungslänge             TL =####.# mm", p.D2 * p.PI / p.T, true},
        {"Rauchrohrdurch. (außen)   D1 =###### mm", p.D1, true},
        {"Neigungswinkel            α  =###.## Grad", Degrees(p), true},
        {"Versatzangaben", 0, false},
        {"Maß                       HU =###### mm", p.HU + s / 2, true},
        {"Maß                       HO =###### mm", p.HO + s / 2, true},
        {"Achsversatz               VS =###### mm", p.VS, true},
    };
}

Bytes InputText(const InputLine& l) { return l.hasValue ? pc::usingText(pc::cp(l.text), {l.value}) : pc::cp(l.text); }

void NewPage() {
    pc::cls();
    ground::DrawHalfBlockFrame();
}

// A cleared, framed page with the heading of half h's section.
std::function<void()> SectionPage(int h, const std::function<void()>& Head) {
    // Captures h and Head by value, because the returned function is called after the caller's
    // temporary lambda is gone, once for each page of the list.
    return [h, Head] {
        NewPage();
        kerbo_2::ShowSegmentHeader(static_cast<int16_t>(h));
        Head();
    };
}

// A list on pages whose lines start anew at different rows: each line goes on the next row, a gap
// leaves rows empty, and a line that would stand below row 20 waits for a key and begins a new
// page at the row that line asks for.
struct Pager {
    std::function<void()> Page;
    // The row the next line will be printed on.
    int row = 0;

    void Begin(int first) {
        Page();
        row = first;
    }
    // Prints the line and returns its row, for a second column beside it.
    int Line(int col, const Bytes& text, int firstRowOfPage) {
        if (row > 20) {
            ground::WaitForPageKey();
            Begin(firstRowOfPage);
        }
        pc::printAt(row, col, text);
        return row++;
    }
    void Skip(int rows) { row += rows; }
};

// The order is the paging order: ShowResults moves by adding or subtracting one and compares
// against Coordinates and Bends as the ends of a half.
enum Section { InputPage, Coordinates, Curve, EdgesAndRays, Bends };

// Halves count from 1, so entry 0 is only a filler.
const char* const ScreenNames[3] = {"", "Oberen Hälfte", "Unteren Hälfte"};
const char* const PrintNames[3] = {"", "OBEREN HÄLFTE", "UNTEREN HÄLFTE"};

void ShowInputPage(const Program& p) {
    NewPage();
    pc::printAt(3, 30, "*** EINGABEDATEN ***");
    const auto lines = InputLines(p, false);
    for (size_t i = 0; i < lines.size(); ++i) pc::printAt(5 + static_cast<int>(i), 18, "   " + InputText(lines[i]));
    const ground::OrderData& o = p;
    pc::printAt(20, 16,
                pc::usingText(pc::cp("   Blechstärke :  ") + kerbo_2::StringFieldFor(o.Thickness, 3) +
                                  " mm      Material :  \\         \\",
                              {o.Thickness, o.Material}));
    pc::printAt(21, 16,
                pc::usingText(pc::cp("   Stückzahl   : \\ \\          Auftrags-Nr.  : \\         \\"),
                              {o.Quantity, o.OrderNo}));
}

void ShowCoordinates(const Program& p, int h) {
    ground::ListInPages(p.OutlineCount - 1, 8,
                        SectionPage(h,
                                    [h] {
                                        pc::printAt(
                                            5, 20, pc::cp("*  Abwicklungskoord. der ") + pc::cp(ScreenNames[h]) + " *");
                                        pc::printAt(6, 24, "X-Koordinaten       Y-Koordinaten");
                                        pc::printAt(7, 24, Bytes(33, '='));
                                    }),
                        [&](int i, int row) {
                            const Bytes label = PointLabel(h, i + 1);
                            pc::printAt(row, 24, pc::usingText("X(\\\\)=##### mm", {label, p.H.HalfX(h, i + 1)}));
                            pc::printAt(row, 42, pc::usingText("Y(\\\\)=##### mm", {label, p.H.HalfY(h, i + 1)}));
                        });
}

void ShowCurve(const Program& p, int h) {
    ground::ListInPages(
        p.H.CurveCount[h] - 1, 9,
        SectionPage(h,
                    [h] {
                        pc::printAt(
                            5, 14,
                            pc::cp("* Kurvenpunktkoord. des Übergangs auf der ") + pc::cp(ScreenNames[h]) + " *");
                        pc::printAt(6, 18, "    ( Bezogen auf Kante 2-3 bzw. 5-6 )");
                        pc::printAt(7, 23, "U-Koordinaten       V-Koordinaten");
                        pc::printAt(8, 23, Bytes(33, '='));
                    }),
        [&](int i, int row) {
            pc::printAt(row, 23, pc::usingText("U(##)=##### mm", {double(i + 1), p.H.CurveU(h, i + 1)}));
            pc::printAt(row, 41, pc::usingText("V(##)=##### mm", {double(i + 1), p.H.CurveV(h, i + 1)}));
        });
}

void ShowEdgesAndRays(const Program& p, int h) {
    const Model& m = p.M;
    Pager pg{SectionPage(h, [h] {
        pc::printAt(5, 23, pc::cp("* Länge der Kanten und Strahlen der *"));
        pc::printAt(6, 20, pc::cp("* Übergangsabwickl. auf der ") + pc::cp(ScreenNames[h]) + " *");
        pc::printAt(7, 22, Bytes(39, '='));
    })};
    pg.Begin(9);
    const Bytes edge = "Kante ##/# : ##### mm", seam = "Kante ##/\\\\ : ##### mm";
    for (int e = 0; e < 3; ++e)
        pg.Line(30, pc::usingText(edge, {double(3 * h - 2 + e), double(3 * h - 1 + e), m.EdgeLength[h][e]}), 9);
    pg.Line(30, pc::usingText(seam, {double(3 * h - 2), Bytes("A"), m.SeamLength[2 * h - 1]}), 9);
    pg.Line(
        30,
        pc::usingText(seam, {double(3 * h + 1), SocketLetter(static_cast<int>(p.T) / 2 + 65), m.SeamLength[2 * h + 1]}),
        9);
    pg.Skip(1);
    // the rays of the half's first corner, then, two rows lower, those of its second
    for (int f = 2 * h - 1; f <= 2 * h; ++f) {
        if (f == 2 * h) pg.Skip(2);
        const double corner = f == 2 * h - 1 ? 3 * h - 1 : 3 * h;
        for (int r = m.FanFirst[f]; r <= m.FanLast[f]; ++r)
            pg.Line(30, pc::usingText("Strahl ##/\\\\: ##### mm", {corner, RayLetter(p, f, r), m.RayLength(r)}),
                    f == 2 * h - 1 ? 8 : 9);
    }
}

void ShowBends(const Program& p, int h) {
    const Model& m = p.M;
    Pager pg{SectionPage(h, [h] {
        pc::printAt(5, 23, "* Kantungswinkel an den einzelnen *");
        pc::printAt(6, 16, pc::cp("* Biegelinien des Übergangs auf der ") + pc::cp(ScreenNames[h]) + " *");
        pc::printAt(7, 18, Bytes(47, '='));
    })};
    pg.Begin(9);
    for (int f = 2 * h - 1; f <= 2 * h; ++f) {
        if (f == 2 * h) pg.Skip(2);
        const double corner = f == 2 * h - 1 ? 3 * h - 1 : 3 * h;
        // BendAngle has a table for each fan that starts at 0, unlike RayLength, which is indexed
        // through all fans; hence the subtraction in the value but not in the letter.
        for (int r = m.FanFirst[f]; r <= m.FanLast[f]; ++r)
            pg.Line(24,
                    pc::usingText("Winkel um Linie ##/\\\\: ###.## Grad",
                                  {corner, RayLetter(p, f, r), m.BendAngle[f](r - m.FanFirst[f])}),
                    9);
    }
}

// W, Z or H under a section: +1 on, -1 back, 0 to the menu.
int SectionKey() {
    Bytes key;
    float choice = 0;
    // The accepted keys are listed in both cases, so the tests below must cover both as well; H is
    // what remains and gives 0.
    AskKey(16, 23, pc::cp("Weiter  [ W ], Zurük [ Z ], Hauptmenue [ H ] :"), "wWzZhH", key, choice);
    if (key == "w" || key == "W") return 1;
    if (key == "z" || key == "Z") return -1;
    return 0;
}

}  // namespace

// Walks a fixed sequence: input page, the four sections of half 1, the four of half 2, then back
// to the menu. Each turn of the loop shows one section completely before asking for a key. Both
// halves are shown here even when they are equal, whereas the printout then leaves out the second.
void ShowResults(const Program& p) {
    int h = 1;
    Section s = InputPage;
    for (;;) {
        if (s == InputPage) {
            ShowInputPage(p);
            Bytes key;
            float choice = 0;
            AskKey(19, 23, pc::cp("Weiterblättern  [ W ] , Hauptmenue [ H ] :"), "wWhH", key, choice);
            if (key == "h" || key == "H") return;
            h = 1;
            s = Coordinates;
            // The input page has its own prompt without a way back, so it skips the section keys
            // below.
            continue;
        }
        switch (s) {
        case Coordinates: ShowCoordinates(p, h); break;
        case Curve: ShowCurve(p, h); break;
        case EdgesAndRays: ShowEdgesAndRays(p, h); break;
        // Only Bends can arrive here, as the input page was dealt with above.
        default: ShowBends(p, h); break;
        }
        const int step = SectionKey();
        if (step == 0) return;
        if (step > 0) {
            if (s < Bends) {
                s = static_cast<Section>(s + 1);
            } else if (h == 1) {
                // After the bends of the upper half, the lower half starts again with its
                // coordinates.
                h = 2;
                s = Coordinates;
            } else {
                // W on the last section of the lower half ends the listing like H.
                return;
            }
        } else if (s > Coordinates) {
            s = static_cast<Section>(s - 1);
        } else if (h == 2) {
            h = 1;
            // Going back from the first section of half 2 leads to the last section of half 1, the
            // exact reverse of going on.
            s = Bends;
        } else {
            s = InputPage;
        }
    }
}

void PrintResults(const Program& p) {
    const Model& m = p.M;
    const ground::OrderData& o = p;
    const Bytes rule(77, '-'), ff(1, static_cast<char>(p.Display.FormFeed));
    auto line = [](const Bytes& t) { pc::lprintLine(t); };
    ground::AskPrinterOn();
    pc::cls();
    pc::lprint("\x1b@");

    line("");
    line(rule);
    line(pc::cp("         ***  ANSCHNITT ALS ÜBERGANG RUND/RECHTECKIG AUSGEBILDET ***"));
    line(rule);
    line("");
    for (const InputLine& l : InputLines(p, true)) line("           " + InputText(l));
    line("");
    line("");
    line(pc::usingText(
        pc::cp("           Blechstärke               :   ") + kerbo_2::StringFieldFor(o.Thickness, 3) + " mm",
        {o.Thickness}));
    line(pc::usingText("           Material                  :   \\         \\", {o.Material}));
    line(pc::usingText("           Auftrags-Nr.              :   \\         \\", {o.OrderNo}));
    line(pc::usingText(pc::cp("           Stückzahl                 :   \\ \\ "), {o.Quantity}));
    line("");
    line("");
    const bool equal = EqualHalves(p);
    if (equal) line("           *** Abwicklung  obere Haelfte = untere Haelfte ***");
    line(ff);

    const int q = static_cast<int>(p.T) / 4;
    const Bytes orderLine = pc::usingText(" Auftrags-Nr.    : \\         \\", {o.OrderNo});
    for (int h = 1; h <= (equal ? 1 : 2); ++h) {
        const Bytes name = pc::cp(PrintNames[h]);
        const int f = 2 * h - 1;
        line(orderLine);
        line("");
        line(rule);
        line(h == 1 ? pc::cp("          **********      OBERE ABWICKLUNGSHÄLFTE      **********")
                    : pc::cp("          **********      UNTERE ABWICKLUNGSHÄLFTE      **********"));
        line(rule);
        line("");
        line(pc::cp("            * Länge der Kanten und Strahlen der *"));
        line("                     * " + name + " *");
        line("            " + Bytes(37, '='));
        line("");
        for (int e = 0; e < 3; ++e)
            line(pc::usingText("            Kante ##/#  : ##### mm",
                               {double(3 * h - 2 + e), double(3 * h - 1 + e), m.EdgeLength[h][e]}));
        line(pc::usingText("            Kante ##/\\\\ : ##### mm", {double(3 * h - 2), Bytes("A"), m.SeamLength[f]}));
        line(pc::usingText("            Kante ##/\\\\ : ##### mm",
                           {double(3 * h + 1), SocketLetter(2 * q + 65), m.SeamLength[f + 2]}));
        line("");
        for (int r = m.FanFirst[f]; r <= m.FanLast[f]; ++r) {
            const int j = r - m.FanFirst[f];
            line(pc::usingText("            Strahl ##/\\\\: ##### mm         Strahl ##/\\\\: ##### mm ",
                               {double(3 * h - 1), SocketLetter(65 + j), m.RayLength(r), double(3 * h),
                                SocketLetter(q + 65 + j), m.RayLength(r + q + 1)}));
        }
        line("");
        line("");
        line("            * Kantungswinkel an den einzelnen Biegelinien *");
        line(pc::cp("            *    des Übergangs auf der ") + name + " *");
        line("            " + Bytes(48, '='));
        for (int k = f; k <= f + 1; ++k)
            for (int j = 0; j <= q; ++j)
                line(pc::usingText(
                    "            Winkel um Linie ##/\\\\: ###.## Grad",
                    {double(3 * h - 1 + (k - f)), SocketLetter((k == f ? 65 : q + 65) + j), m.BendAngle[k](j)}));
        line(ff);

        line(orderLine);
        line("");
        line("");
        line(pc::cp("    * Kurvenpunktkoord. des Übergangs auf der ") + name + " *");
        line("             ( Bezogen auf Kante 2-3 bzw. 5-6 )");
        line("             U-Koordinaten       V-Koordinaten");
        line("             " + Bytes(33, '='));
        for (int i = 1; i <= p.H.CurveCount[h]; ++i)
            line(pc::usingText("              U(##)=##### mm      ", {double(i), p.H.CurveU(h, i)}) +
                 pc::usingText("V(##)=##### mm", {double(i), p.H.CurveV(h, i)}));
        line("");
        line("");
        line("          *  Abwicklungskoord. der " + name + " *");
        line("              X-Koordinaten       Y-Koordinaten");
        line("              " + Bytes(33, '='));
        for (int k = 1; k <= p.OutlineCount; ++k) {
            const Bytes label = PointLabel(h, k);
            line(pc::usingText("              X(\\\\)=##### mm      ", {label, p.H.HalfX(h, k)}) +
                 pc::usingText("Y(\\\\)=##### mm", {label, p.H.HalfY(h, k)}));
        }
        line(ff);
    }
}

}  // namespace kerbo_5
