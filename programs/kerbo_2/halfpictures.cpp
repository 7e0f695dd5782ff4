/*
 * Draws one half of a development as an outline with division numbers, generators and diagonals,
 * for the screen and for the printer. Both ways share DrawHalfFigure, which works on pixel
 * positions: the screen outlines come ready in TwoHalves, while the print outlines are scaled here
 * from the sheet outlines into tables kept in HalfPrintState. The paging and the printing loop are
 * left to PageHalves and SendHalfPictures, which call back with the half to draw.
 */
#include "kerbo_2/halfpictures.h"

#include "kerbo_1/ground/skeleton.h"

namespace kerbo_2 {

const HalfPictureStyle BranchHalves = {
    {"  Stutzenabwicklung 1. Haelfte", "  Stutzenabwicklung 2. Haelfte"},
    {"  Stutzenabwicklung 1. Haelfte", "  Stutzenabwicklung 2. Haelfte"},
    10,
    8,
    -10,
    8,
};

namespace {

void Line(const PlanePoints& S, int i, int j) { pc::line(S.x(i), S.y(i), S.x(j), S.y(j)); }

}  // namespace

void DrawHalfFigure(const DisplayProfile& Display, const PlanePoints& S, int16_t N, int16_t Half,
                    const HalfPictureStyle& Style) {
    // M is the last division of the half. N = 26 gives M = 12: rim points 0..12, their cut points
    // 25 down to 13, and point 26 as the end of the last outline line.
    const int M = N / 2 - 1;
    for (int i = 0; i < N; ++i) Line(S, i, i + 1);
    // outline point i lies on the rim, point N - 1 - i on the cut curve of the same division
    const int step = LabelStep(N / 2);
    for (int i = 0; i <= M; i += step) {
        // The numbers run on over the halves: with M = 12, half 1 has 0..12 and half 2 has 12..24.
        const pc::Bytes label = pc::numText(static_cast<float>((Half - 1) * M + i));
        PrintLabel(Display, S.x(i), S.y(i), Style.RimLabelDx, Style.RimLabelDy, label);
        PrintLabel(Display, S.x(N - 1 - i), S.y(N - 1 - i), Style.CutLabelDx, Style.CutLabelDy, label);
    }
    pc::printAt(pc::cint(pc::intPart(pc::fdiv(S.y(M) + 8, Display.CharHeight))),
                pc::cint(pc::intPart(pc::fdiv(S.x(M) + 10, Display.CharWidth) + 4)), " (Kurve 2)");
    for (int i = 0; i <= M; ++i) Line(S, i, N - 1 - i);
    // Stops one short of M, since rim point i + 1 would otherwise be M + 1, already a cut point.
    for (int i = 0; i < M; ++i) Line(S, N - 1 - i, i + 1);
}

void ShowDevelopments(const DisplayProfile& Display, const TwoHalves& r, const HalfPictureStyle& Style) {
    PageHalves(Display, [&](int16_t h) {
        pc::printAt(2, 27, Style.ScreenTitles[h - 1]);
        DrawScreenAxes(Display);
        DrawHalfFigure(Display, h == 1 ? r.Screen1 : r.Screen2, r.OutlineLast, h, Style);
    });
}

void DrawHalfForPrinter(const DisplayProfile& Display, const TwoHalves& r, HalfPrintState& s, bool EqualHalves,
                        int16_t Half, const HalfPictureStyle& Style) {
    // a later computation with more divisions needs larger tables
    if (s.LayoutReady != LayoutMade || s.PrintOutline1.Last < r.OutlineLast) {
        // Larger tables from an earlier computation stay in use; only points 0..OutlineLast are
        // filled and drawn.
        s.PrintOutline1 = PlanePoints(r.OutlineLast + 2);
        s.PrintOutline2 = PlanePoints(r.OutlineLast + 2);
        s.LayoutReady = LayoutMade;
    }
    // The 1.6 is also the height factor in MakePrintLayout, so the figure is stretched downwards
    // along with its axis.
    s.Layout = MakePrintLayout(Display, r.SX * 1, r.SY * 1.6f);
    const PrintLayout& l = s.Layout;
    for (int j = 0; j <= r.OutlineLast; ++j) {
        s.PrintOutline1.x(j) = r.Outline1.x(j) * l.PrintScaleX + l.PrintLeft;
        s.PrintOutline1.y(j) = r.Outline1.y(j) * l.PrintScaleY + l.PrintTop;
        s.PrintOutline2.x(j) = r.Outline2.x(j) * l.PrintScaleX + l.PrintLeft;
        s.PrintOutline2.y(j) = r.Outline2.y(j) * l.PrintScaleY + l.PrintTop;
    }
    pc::printAt(1, 20, Style.PrintTitles[Half - 1]);
    DrawPrintAxes(Display, l);
    DrawHalfFigure(Display, Half == 1 ? s.PrintOutline1 : s.PrintOutline2, r.OutlineLast, Half, Style);
    pc::printAt(23, 12, EqualHalves ? "Abwicklung 1. Haelfte = Abwicklung 2. Haelfte" : "");
    pc::printAt(24, 12, "Fuer den Zuschnitt notwendige Blechtafelgroesse :" + (Half == 1 ? r.Sheet1 : r.Sheet2));
}

void PrintPictures(const DisplayProfile& Display, const TwoHalves& r, HalfPrintState& s, bool EqualHalves,
                   int16_t Halves, const HalfPictureStyle& Style) {
    pc::screenMode(static_cast<int>(Display.GraphicsMode));
    ground::AskPrinterOn();
    pc::cls();
    SendHalfPictures(Halves, [&](int16_t h) { DrawHalfForPrinter(Display, r, s, EqualHalves, h, Style); });
}

}  // namespace kerbo_2
