/*
 * Lists the developed coordinates, ray lengths and chord lengths of the two halves, as paged
 * screens and as printed lists. PageResultSections is the screen loop: it steps through the input
 * page and the sections of each half by key, and the sections draw themselves through callbacks.
 * The overloads taking a Development wrap it in a HalfLists, so that developments with and without
 * chords run through the same code. Ray numbers follow one scheme throughout: even ones are
 * generators, odd ones the diagonals between them.
 */
#include "kerbo_2/halfresults.h"

#include <algorithm>

#include "kerbo_1/ground/frames.h"
#include "kerbo_1/ground/skeleton.h"
#include "kerbo_2/segment_header.h"
#include "shared.h"

namespace kerbo_2 {

namespace {

// Both name tables are indexed by half minus 1 and go through pc::cp at each use, because they
// contain umlauts.
const char* const ScreenHalfNames[2] = {"1. Hälfte", "2. Hälfte"};
const char* const PrintHalfNames[2] = {"1. HÄLFTE", "2. HÄLFTE"};

void NewPage() {
    pc::cls();
    ground::DrawHalfBlockFrame();
}

// Lines 0..last on rows 9 to 20 of pages that each begin with Head; a full page waits for a key.
void ListPages(int last, const std::function<void()>& Head, const std::function<void(int, int)>& Line) {
    // Lines start on row 9, so a Head must end by row 8, as the rule under the coordinate headings
    // does.
    ground::ListInPages(
        last, 9,
        [&] {
            NewPage();
            Head();
        },
        Line);
}

// The pair of division numbers of ray q: a generator q/2, q/2 or a diagonal between two divisions.
double RayFrom(int q) { return q % 2 == 0 ? q / 2 : (q + 1) / 2 - 1; }
// Odd q goes to the division after that of RayFrom: q = 5 reads 2/3, while the generator q = 4
// reads 2/2.
double RayTo(int q) { return q % 2 == 0 ? q / 2 : (q + 1) / 2; }

void ShowCoordinates(const TwoHalves& r, int16_t h) {
    const int M = r.HalfLast;
    ListPages(
        M,
        [&] {
            ShowSegmentHeader(h);
            pc::printAt(5, 22, "*  Abwicklungskoord. der " + pc::cp(ScreenHalfNames[h - 1]) + " *");
            pc::printAt(6, 4, "         ++  KURVE 1  ++                        ++  KURVE 2  ++");
            pc::printAt(7, 4, " X-Koordinaten     Y-Koordinaten        X-Koordinaten     Y-Koordinaten");
            pc::printAt(8, 4, " " + pc::Bytes(70, '='));
        },
        [&](int j, int row) {
            // Half 2 carries the numbering on from half 1, so division M is listed in both: with M
            // = 12, as 0..12 and 12..24.
            const double n = (h - 1) * M + j;
            pc::printAt(
                row, 4,
                pc::usingText(" X1(##)=##### mm   Y1(##)=##### mm", {n, r.CutHalfX(h, j), n, r.CutHalfY(h, j)}));
            pc::printAt(
                row, 43,
                pc::usingText(" X2(##)=##### mm   Y2(##)=##### mm", {n, r.RimHalfX(h, j), n, r.RimHalfY(h, j)}));
        });
}

void ShowRays(const HalfLists& l, int16_t T, int16_t h) {
    ListPages(
        T,
        [&] {
            ShowSegmentHeader(h);
            pc::printAt(5, 23, pc::cp("       * Strahlenlängen der *"));
            pc::printAt(6, 22, pc::cp("    * Übergangsabwickl. ") + pc::cp(ScreenHalfNames[h - 1]) + " *");
            pc::printAt(7, 22, "    " + pc::Bytes(31, '='));
        },
        [&](int j, int row) {
            // Each half lists T + 1 rays, and ray T, the generator on the cut between the halves,
            // appears in both. With T = 24 half 1 has rays 0..24 and half 2 rays 24..48; ray 24
            // reads 12/12.
            const int q = h == 1 ? j : T + j;
            pc::printAt(row, l.RayColumn, pc::usingText("Strahl ##/##: ##### mm", {RayFrom(q), RayTo(q), l.Ray(q)}));
            // A half has only T/2 chords beside its T + 1 rays, so the later rows show a ray
            // alone. With T = 24 half 2 ends its chords at j = 11 with 23/24.
            if (l.ChordLen && j <= T / 2 - 1) {
                const int i = h == 1 ? j : j + T / 2;
                pc::printAt(
                    row, 43,
                    pc::usingText(pc::cp("Länge (##/##): ##### mm"), {double(i), double(i + 1), (*l.ChordLen)(i)}));
            }
        });
}

enum class Key { On, Back, Menu };

Key AskSectionKey() {
    Bytes key;
    float choice = 0;
    AskKey(16, 23, pc::cp("Weiter  [ W ], Zurük [ Z ], Hauptmenue [ H ] :"), "wWzZhH", key, choice);
    // The choice is read as a place in the key string, where each letter takes two places for its
    // two cases. Reordering that string would change what the keys do.
    return choice <= 2 ? Key::On : choice <= 4 ? Key::Back : Key::Menu;
}

}  // namespace

void PageResultSections(const std::function<void()>& InputPage, const std::vector<HalfSection>& Sections) {
    // 0 is the input page, then the sections of half 1 and those of half 2 in turn
    const int n = static_cast<int>(Sections.size());
    // With n sections a half, 1..n belong to half 1 and n + 1..2n to half 2. Without sections W on
    // the input page ends the loop before the division by n below.
    int s = 0;
    while (s <= 2 * n) {
        if (s == 0) {
            NewPage();
            InputPage();
            Bytes key;
            float choice = 0;
            AskKey(19, 23, pc::cp("Weiterblättern  [ W ] , Hauptmenue [ H ] :"), "wWhH", key, choice);
            if (choice > 2) return;
            s = 1;
            continue;
        }
        // With two sections a half, s = 3 gives index 0 and half 2, the first section of the
        // second half.
        Sections[(s - 1) % n](static_cast<int16_t>((s - 1) / n + 1));
        const Key k = AskSectionKey();
        if (k == Key::Menu) return;
        // Back from 1 reaches 0, the input page again; on from 2n ends the loop.
        s += k == Key::On ? 1 : -1;
    }
}

void PageResultSections(const std::function<void()>& InputPage, const std::function<void(int16_t)>& Coordinates,
                        const std::function<void(int16_t)>& Lengths) {
    PageResultSections(InputPage, {Coordinates, Lengths});
}

void ShowResultSections(const Development& r, int16_t T, const std::function<void()>& InputPage) {
    // The list holds references into r and copies no tables; the temporary lives until the call
    // returns, which is as long as the paging callbacks use it.
    ShowResultSections(HalfLists{r, r.Ray, &r.ChordLen}, T, InputPage);
}

void ShowResultSections(const HalfLists& l, int16_t T, const std::function<void()>& InputPage) {
    PageResultSections(
        InputPage, [&](int16_t h) { ShowCoordinates(l.Halves, h); }, [&](int16_t h) { ShowRays(l, T, h); });
}

void PrintHalfLists(const Development& r, int16_t T, const pc::Bytes& OrderNo, int16_t Half, const pc::Bytes& SideNote,
                    int16_t FormFeed) {
    PrintHalfLists(HalfLists{r, r.Ray, &r.ChordLen}, T, pc::usingText(" Auftrags-Nr.    : \\         \\", {OrderNo}),
                   Half, SideNote, FormFeed);
}

void PrintHalfLists(const HalfLists& l, int16_t T, const pc::Bytes& orderLine, int16_t Half, const pc::Bytes& SideNote,
                    int16_t FormFeed) {
    const pc::Bytes rule(77, '-');
    // FormFeed is a character code, turned here into the one-character text that is sent to the
    // printer.
    const pc::Bytes feed(1, static_cast<char>(FormFeed));
    const pc::Bytes name = pc::cp(PrintHalfNames[Half - 1]);

    pc::lprintLine(orderLine);
    pc::lprintLine();
    pc::lprintLine(rule);
    pc::lprintLine(pc::cp(Half == 1 ? "      **********        1. ABWICKLUNGSHÄLFTE      **********"
                                    : "      **********        2. ABWICKLUNGSHÄLFTE      **********"));
    pc::lprintLine(rule);
    pc::lprintLine();
    pc::lprintLine();
    pc::lprintLine(pc::cp("                       * Strahlenlängen der *"));
    pc::lprintLine(pc::cp("                   * Übergangsabwickl. ") + name + " *");
    pc::lprintLine("                   " + pc::Bytes(31, '='));
    pc::lprintLine();
    for (int j = 0; j <= T; ++j) {
        const int q = Half == 1 ? j : T + j;
        // Rays 0..50 stand under the heading and the rest on a new page; with T up to 50 the list
        // has no such break.
        if (j == 51) pc::lprintLine(feed);
        const pc::Bytes ray =
            pc::usingText(pc::Bytes(l.RayIndent, ' ') + "Strahl ##/##: ##### mm", {RayFrom(q), RayTo(q), l.Ray(q)});
        if (!l.ChordLen) {
            pc::lprintLine(ray);
        } else if (j <= T / 2 - 1) {
            const int i = Half == 1 ? j : j + T / 2;
            pc::lprint(ray);
            pc::lprintLine(
                pc::usingText(pc::cp("      Länge (##/##): ##### mm"), {double(i), double(i + 1), (*l.ChordLen)(i)}));
        } else if (j == T / 2 + 2) {
            // The two notes come after the chords have ended, in the column they leave free: with
            // T = 24 the chords fill rows 0..11 and the notes stand at 14 and 15.
            pc::lprintLine(ray + "      Vektorstrahlen der Abwicklungskurve 1");
        } else if (j == T / 2 + 3) {
            pc::lprintLine(ray + "      " + SideNote);
        } else {
            pc::lprintLine(ray);
        }
    }
    // Ends the ray list's paper, so the coordinate list starts on a fresh page and repeats the
    // order line.
    pc::lprintLine(feed);

    pc::lprintLine(orderLine);
    pc::lprintLine();
    pc::lprintLine("                  *  Abwicklungskoord. der " + name + " *");
    pc::lprintLine("         ++  KURVE 1  ++                        ++  KURVE 2  ++");
    pc::lprintLine(" X-Koordinaten     Y-Koordinaten        X-Koordinaten     Y-Koordinaten");
    pc::lprintLine(" " + pc::Bytes(70, '='));
    pc::lprintLine();
    const TwoHalves& r = l.Halves;
    const int M = r.HalfLast;
    for (int j = 0; j <= M; ++j) {
        const double n = (Half - 1) * M + j;
        pc::lprintLine(pc::usingText(
            " X1(##)=##### mm   Y1(##)=##### mm      X2(##)=##### mm   Y2(##)=##### mm",
            {n, r.CutHalfX(Half, j), n, r.CutHalfY(Half, j), n, r.RimHalfX(Half, j), n, r.RimHalfY(Half, j)}));
    }
    pc::lprintLine(feed);
}

pc::Bytes StringFieldFor(const pc::Bytes& Text, size_t Width) {
    // The two backslashes count towards the field, so w is at least 2; a smaller one would wrap
    // round in the unsigned w - 2. Width 5 with a text of 8 gives 6 blanks between them, 8 places
    // in all.
    const size_t w = std::max<size_t>({Width, Text.size(), 2});
    return "\\" + pc::Bytes(w - 2, ' ') + "\\";
}

// PI should be the value the angle was converted with, and the order of the operations decides the
// last digit in single precision.
float ListedDegrees(float Radians, float PI) { return Radians / PI * 180; }

}  // namespace kerbo_2
