/*
 * Shows the input and, for a half, its coordinates, its edges and rays and its bend angles on the
 * text screen. ShowResults hands the input page and the three sections as callbacks to
 * PageResultSections. A section describes its lines as groups, and ListSection alone decides on
 * which row and page a line falls, so the section functions hold no paging of their own.
 * InputValues and PointLabel stand outside the unnamed namespace because the printed listing calls
 * them as well.
 */
#include "fugal_1/results.h"

#include <functional>
#include <vector>

#include "kerbo_1/ground/frames.h"
#include "kerbo_2/halfresults.h"
#include "kerbo_2/segment_header.h"

namespace fugal_1 {

namespace {

const char* const HalfName[3] = {"", "Oberen Hälfte", "Unteren Hälfte"};

void NewPage() {
    pc::cls();
    ground::DrawHalfBlockFrame();
}

// Lines of a section in groups: the first group from FirstRow, each later one Gap rows below the
// group before. A line that would fall below row 20 goes to a fresh page (frame and Head), on
// the group's ContinueRow, once a key has been pressed.
struct LineGroup {
    int Count, Gap, ContinueRow;
    // Gets the line's index within its group, from 0, and the row to print on. It must keep to
    // that one row, since ListSection moves on by one row per line.
    std::function<void(int i, int row)> Line;
};

// With T = 24 the edges and rays fall like this: five edges on rows 9 to 13, a gap of 1, six rays
// on rows 15 to 20. The seventh ray would be on row 21 and goes to row 8 of a new page; after a
// gap of 2 the second fan takes rows 11 to 17. No key is awaited after the last line, so the last
// page is still up on return.
void ListSection(int FirstRow, const std::function<void()>& Head, const std::vector<LineGroup>& Groups) {
    NewPage();
    Head();
    int row = FirstRow - 1;
    bool first = true;
    for (const LineGroup& g : Groups) {
        for (int i = 0; i < g.Count; ++i) {
            // The gap counts only before the first line of a later group. If that line moves to a
            // new page, the gap is dropped, because row is then set outright.
            row += (i == 0 && !first) ? g.Gap + 1 : 1;
            if (row > 20) {
                pc::printAt(23, 30, pc::cp("Bitte Taste drücken !"));
                // Polls the keyboard until a key arrives; without the wait the next page would
                // wipe this one at once.
                while (pc::inkey().empty()) {}
                NewPage();
                Head();
                row = g.ContinueRow;
            }
            g.Line(i, row);
        }
        first = false;
    }
}

pc::Bytes Letter(int code) { return pc::Bytes(1, static_cast<char>(code)); }

void ShowInputPage(const Program& p) {
    ValueLine place[3], rectangle[4], circle[4];
    InputValues(p, place, rectangle, circle);
    pc::printAt(2, 30, "*** EINGABEDATEN ***");
    auto show = [](int row, const ValueLine& v) { pc::printAt(row, 16, pc::usingText(pc::cp(v.Template), {v.Value})); };
    // The blocks follow without a free row: values on 4 to 6, a heading on 7, values on 8 to 11, a
    // heading on 12, values on 13 to 16. One more value in a block would run into the heading or
    // line after it.
    for (int i = 0; i < 3; ++i) show(4 + i, place[i]);
    pc::printAt(7, 16, "   Rechteckquerschnitt");
    for (int i = 0; i < 4; ++i) show(8 + i, rectangle[i]);
    pc::printAt(12, 16, "   Kreisquerschnitt");
    for (int i = 0; i < 4; ++i) show(13 + i, circle[i]);
    // Computed from the mean diameter, while the diameter listed above it is the outside one.
    pc::printAt(17, 16, pc::usingText(pc::cp("   Teilungslänge             TL  =###.# mm"), {p.Mean.D / p.T * p.PI}));
    // the thickness text whole, however long it was typed
    pc::printAt(19, 16,
                pc::usingText(pc::cp("   Blechstärke :  ") + kerbo_2::StringFieldFor(p.Thickness, 3) +
                                  pc::cp(" mm      Material :  \\         \\"),
                              {p.Thickness, p.Material}));
    pc::printAt(20, 16,
                pc::usingText(pc::cp("   Stückzahl   : \\ \\          Auftrags-Nr.    : \\         \\"),
                              {p.Quantity, p.OrderNo}));
}

void ShowCoordinates(const Program& p, int16_t h) {
    ListSection(8,
                [&] {
                    kerbo_2::ShowSegmentHeader(h);
                    pc::printAt(5, 20, "*  Abwicklungskoord. der " + pc::cp(HalfName[h]) + " *");
                    pc::printAt(6, 24, "X-Koordinaten       Y-Koordinaten");
                    pc::printAt(7, 24, pc::Bytes(33, '='));
                },
                {{p.N, 0, 8, [&](int i, int row) {
                      // Lines count from 0 and outline points from 1. With T = 24 the 17 points
                      // fill rows 8 to 20 with 13 lines and leave four for a second page.
                      const int j = i + 1;
                      pc::printAt(row, 24, pc::usingText("X(\\\\)=##### mm", {PointLabel(h, j), p.HalfX(h, j)}));
                      pc::printAt(row, 42, pc::usingText("Y(\\\\)=##### mm", {PointLabel(h, j), p.HalfY(h, j)}));
                  }}});
}

void ShowEdgesAndRays(const Program& p, int16_t h) {
    const int k = 2 * h - 1, T = p.T;
    const double c = 3 * h;
    auto rays = [&](int corner, int firstLetter) {
        // The returned function runs after rays has ended, so it takes copies of corner,
        // firstLetter, k and h; only p, which outlives the listing, is held by reference.
        return [&p, corner, firstLetter, k, h](int i, int row) {
            // RayLength is one run over all fans, so the index starts from the fan's first ray.
            // The corner label is 3h - 1 for fan k and 3h for fan k + 1.
            const int ray = p.FirstRay[corner] + i;
            pc::printAt(row, 30,
                        pc::usingText("Strahl ##/\\\\: ##### mm",
                                      {double(3 * h - 1 + corner - k), Letter(firstLetter + i), p.RayLength(ray)}));
        };
    };
    ListSection(
        9,
        [&] {
            kerbo_2::ShowSegmentHeader(h);
            pc::printAt(5, 25, pc::cp("* Länge der Kanten und Strahlen der *"));
            pc::printAt(6, 22, pc::cp("* Übergangsabwickl. auf der ") + pc::cp(HalfName[h]) + " *");
            pc::printAt(7, 24, pc::Bytes(39, '='));
        },
        {{5, 0, 9,
          [&](int i, int row) {
              // The five lines of this group are of two kinds: 0 to 2 are rectangle sides between
              // two numbered corners, 3 and 4 the seams between a corner and a lettered circle
              // point.
              if (i < 3) {
                  pc::printAt(row, 30,
                              pc::usingText("Kante ##/# : ##### mm", {c - 2 + i, c - 1 + i, p.HalfSide[h][i + 1]}));
              } else if (i == 3) {
                  pc::printAt(row, 30,
                              pc::usingText("Kante ##/\\\\ : ##### mm", {c - 2, Bytes("A"), p.SeamLength[2 * h - 1]}));
              } else {
                  pc::printAt(
                      row, 30,
                      pc::usingText("Kante ##/\\\\ : ##### mm", {c + 1, Letter(T / 2 + 65), p.SeamLength[2 * h + 1]}));
              }
          }},
         {T / 4 + 1, 1, 8, rays(k, 65)},
         {T / 4 + 1, 2, 9, rays(k + 1, T / 4 + 65)}});
}

void ShowBendAngles(const Program& p, int16_t h) {
    const int k = 2 * h - 1, T = p.T;
    // Works like rays above, except that BendAngle has a table of its own for a corner, counted
    // from 0, and needs no first-ray offset.
    auto angles = [&](int corner, int firstLetter) {
        return [&p, corner, firstLetter, k, h](int i, int row) {
            pc::printAt(
                row, 24,
                pc::usingText("Winkel um Linie ##/\\\\: ###.## Grad",
                              {double(3 * h - 1 + corner - k), Letter(firstLetter + i), p.BendAngle[corner](i)}));
        };
    };
    // With T = 24 the first fan takes rows 9 to 15 and the second starts on row 18, so its last
    // four angles go to a new page from row 9.
    ListSection(9,
                [&] {
                    kerbo_2::ShowSegmentHeader(h);
                    pc::printAt(5, 23, "* Kantungswinkel an den einzelnen *");
                    pc::printAt(6, 16, pc::cp("* Biegelinien des Übergangs auf der ") + pc::cp(HalfName[h]) + " *");
                    pc::printAt(7, 18, pc::Bytes(47, '='));
                },
                {{T / 4 + 1, 0, 9, angles(k, 65)}, {T / 4 + 1, 2, 9, angles(k + 1, T / 4 + 65)}});
}

}  // namespace

// Corner 4 belongs to both halves: it is point 4 of half 1 and point 1 of half 2, and both give
// the number 4. The circle letters start again at A in either half, so a letter names a point only
// together with its half.
pc::Bytes PointLabel(int16_t h, int j) {
    if (j <= 4) return pc::numText(float(3 * h - 3 + j));
    return Letter(j + 60);
}

// The array sizes are part of the parameter types, so a caller with a block of another length does
// not compile. The templates are handed out unconverted, and the callers put them through pc::cp
// before formatting.
void InputValues(const Program& p, ValueLine (&Place)[3], ValueLine (&Rectangle)[4], ValueLine (&Circle)[4]) {
    // The program keeps the turns in radians for the computation, while the templates below show
    // degrees.
    const kerbo_5::Turns turn = kerbo_5::ListedTurns(p.Turn.Radians, p.PI);
    Place[0] = {"   X-Koordinate              XP  =###### mm", p.XP};
    Place[1] = {"   Y-Koordinate              YP  =###### mm", p.YP};
    Place[2] = {"   Z-Koordinate              ZP  =###### mm", p.ZP};
    Rectangle[0] = {"   Maß (außen)               A   =###### mm", p.Outside.A};
    Rectangle[1] = {"   Maß (außen)               B   =###### mm", p.Outside.B};
    Rectangle[2] = {"   Drehung um die Y-Achse    PHI1=###.## Grad", turn.PHI1};
    Rectangle[3] = {"   Drehung um die Z-Achse    PSI1=###.## Grad", turn.PSI1};
    Circle[0] = {"   Durchmesser (außen)       D   =###### mm", p.Outside.D};
    Circle[1] = {"   Teilung                   T   =###### ", float(p.T)};
    Circle[2] = {"   Drehung um die Y-Achse    PHI2=###.## Grad", turn.PHI2};
    Circle[3] = {"   Drehung um die Z-Achse    PSI2=###.## Grad", turn.PSI2};
}

void ShowResults(const Program& p) {
    kerbo_2::PageResultSections([&] { ShowInputPage(p); },
                                {[&](int16_t h) { ShowCoordinates(p, h); }, [&](int16_t h) { ShowEdgesAndRays(p, h); },
                                 [&](int16_t h) { ShowBendAngles(p, h); }});
}

}  // namespace fugal_1
