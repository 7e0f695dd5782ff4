/*
 * Draws each developed half as a closed outline with its labels, rays and diagonals. One figure
 * routine serves both targets: the screen passes points computed beforehand, while the printer
 * path scales the sheet outlines into its own tables just before drawing. Both need a finished
 * computation, since outlines, scales and sheet sizes are read from the Program.
 */
#include "fugal_2/pictures.h"

#include "kerbo_1/ground/skeleton.h"
#include "kerbo_2/halfview.h"

namespace fugal_2 {

namespace {

const char* const ScreenTitles[2] = {"Uebergangsabwicklung 1. Haelfte", "Uebergangsabwicklung 2. Haelfte"};
const char* const PrintTitles[2] = {"  Uebergangsabwicklung 1. Haelfte", "  Uebergangsabwicklung 2. Haelfte"};
const char* const EqualNote = "Abwicklung 1. Haelfte = Abwicklung 2. Haelfte";

void Line(const PlanePoints& S, int i, int j) { pc::line(S.x(i), S.y(i), S.x(j), S.y(j)); }

}  // namespace

void DrawHalfFigure(const DisplayProfile& Display, const PlanePoints& S, int16_t N, int16_t Half) {
    // With N = 8 there are m = 4 points on each rectangle: outline points 0 to 3 lie on rectangle
    // 2, 4 to 7 on rectangle 1, and 8 closes the figure.
    const int m = N / 2;
    const int first = (Half - 1) * (m - 1);  // the half's first point: 0 or 3
    for (int i = 0; i < N; ++i) Line(S, i, i + 1);
    // outline point i is letter first + i of rectangle 2, point N - 1 - i number first + i of rectangle 1
    for (int i = 0; i < m; i += kerbo_2::LabelStep(m)) {
        kerbo_2::PrintLabel(Display, S.x(i), S.y(i), -1, 4, Bytes(1, static_cast<char>(65 + first + i)));
        kerbo_2::PrintLabel(Display, S.x(N - 1 - i), S.y(N - 1 - i), -5, 12,
                            pc::numText(static_cast<float>(first + i)));
    }
    for (int i = 0; i < m; ++i) Line(S, i, N - 1 - i);
    // Each diagonal runs from a number to the next letter, so there is one fewer than the rays:
    // for N = 8 they join points 7-1, 6-2 and 5-3.
    for (int i = 0; i < m - 1; ++i) Line(S, N - 1 - i, i + 1);
}

void ShowDevelopments(Program& p) {
    kerbo_2::PageHalves(p.Display, [&](int16_t h) {
        pc::printAt(2, 27, ScreenTitles[h - 1]);
        kerbo_2::DrawScreenAxes(p.Display);
        DrawHalfFigure(p.Display, h == 1 ? p.Screen1 : p.Screen2, p.OutlineLast, h);
    });
}

void DrawHalfForPrinter(Program& p, int16_t Half) {
    // the layout follows the latest computation's scales
    const kerbo_2::PrintLayout l = kerbo_2::MakePrintLayout(p.Display, p.SX * 1.2f, p.SY * 1.4f);
    // A negative Last marks tables not made yet.
    if (p.PrintOutline1.Last < 0) {
        p.PrintOutline1 = PlanePoints(52);
        p.PrintOutline2 = PlanePoints(52);
    }
    // Both halves are rescaled on every call, whichever is drawn, because the layout may have
    // changed since the last one.
    for (int i = 0; i <= p.OutlineLast; ++i) {
        p.PrintOutline1.x(i) = p.Outline1.x(i) * l.PrintScaleX + l.PrintLeft;
        p.PrintOutline1.y(i) = p.Outline1.y(i) * l.PrintScaleY + l.PrintTop;
        p.PrintOutline2.x(i) = p.Outline2.x(i) * l.PrintScaleX + l.PrintLeft;
        p.PrintOutline2.y(i) = p.Outline2.y(i) * l.PrintScaleY + l.PrintTop;
    }
    pc::printAt(1, 20, PrintTitles[Half - 1]);
    kerbo_2::DrawPrintAxes(p.Display, l);
    DrawHalfFigure(p.Display, Half == 1 ? p.PrintOutline1 : p.PrintOutline2, p.OutlineLast, Half);
    pc::printAt(23, 12, EqualHalves(p) ? EqualNote : "");
    pc::printAt(24, 12, "Fuer den Zuschnitt notwendige Blechtafelgroesse :" + (Half == 1 ? p.Sheet1 : p.Sheet2));
}

void PrintPictures(Program& p) {
    ground::AskPrinterOn();
    pc::cls();
    pc::screenMode(static_cast<int>(p.Display.GraphicsMode));
    kerbo_2::SendHalfPictures(EqualHalves(p) ? 1 : 2, [&](int16_t h) { DrawHalfForPrinter(p, h); });
}

}  // namespace fugal_2
