/*
 * Scales the developed points of the two halves to a sheet and draws them, with one drawing
 * routine for screen and printer. PlaceHalf turns developed coordinates into picture coordinates,
 * and DrawHalf reads only those tables, so a half must be placed before it is drawn. The screen
 * path places both halves in local tables before paging starts. The printer path fills p.PrintX
 * and p.PrintY for one half just before drawing it, which is why it needs a Program it can change.
 */
#include "fugal_1/pictures.h"

#include <algorithm>

#include "kerbo_1/ground/frames.h"
#include "kerbo_1/ground/skeleton.h"
#include "kerbo_2/halfview.h"

namespace fugal_1 {

namespace {

const char* const HalfTitle[3] = {"", "Uebergangsabwicklung obere Haelfte", "Uebergangsabwicklung untere Haelfte"};

// Half h drawn from the corner of its own sheet at (left, top): the development keeps only
// points 1, 4 and 5 off the negative side, and a tilted half reaches left of or above its origin.
void PlaceHalf(const Program& p, int16_t h, float scaleX, float scaleY, float left, float top, HalfTable& X,
               HalfTable& Y) {
    // The minima start at 0, so only a reach to the negative side shifts the half: a smallest x of
    // -24.8 lands on the left edge, while a smallest x of 3 keeps its distance of 3 scaled units.
    float x0 = 0, y0 = 0;
    for (int j = 1; j <= p.N; ++j) {
        x0 = std::min(x0, p.HalfX(h, j));
        y0 = std::min(y0, p.HalfY(h, j));
    }
    for (int j = 1; j <= p.N; ++j) {
        X(h, j) = (p.HalfX(h, j) - x0) * scaleX + left;
        Y(h, j) = (p.HalfY(h, j) - y0) * scaleY + top;
    }
}

}  // namespace

void DrawHalf(const Program& p, const HalfTable& X, const HalfTable& Y, int16_t h) {
    const DisplayProfile& Display = p.Display;
    const int N = p.N, T = p.T;
    auto Line = [&](int i, int j) { pc::line(X(h, i), Y(h, i), X(h, j), Y(h, j)); };
    Line(1, 2);
    Line(2, 3);
    Line(3, 4);
    Line(1, 5);
    Line(4, N);
    // Half 1 gets the numbers 1 to 4 and half 2 the numbers 4 to 7.
    for (int j = 1; j <= 4; ++j)
        kerbo_2::PrintLabel(Display, X(h, j), Y(h, j), -12, 4, pc::numText(float(3 * h - 3 + j)));
    for (int j = 5; j < N; ++j) Line(j, j + 1);
    // The rays form two fans that share the middle circle point: with T = 24, points 5 to 11 are
    // joined to corner 2 and points 11 to 17 to corner 3.
    for (int j = 5; j <= T / 4 + 5; ++j) Line(2, j);
    for (int j = T / 4 + 5; j <= N; ++j) Line(3, j);
    const int step = kerbo_2::LabelStep(N);
    // The letter comes from the point number, 65 or 'A' for point 5, so points passed over by a
    // step above 1 do not shift the letters after them.
    for (int j = 5; j <= N; j += step)
        kerbo_2::PrintLabel(Display, X(h, j), Y(h, j), 18, 8, pc::Bytes(1, char(60 + j)));
}

void ShowDevelopments(const Program& p) {
    const DisplayProfile& Display = p.Display;
    HalfTable X(p.N), Y(p.N);
    for (int16_t h = 1; h <= 2; ++h) PlaceHalf(p, h, p.SX, p.SY, Display.BoxLeft, Display.BoxTop, X, Y);
    kerbo_2::PageHalves(Display, [&](int16_t h) {
        pc::printAt(2, 25, HalfTitle[h]);
        kerbo_2::DrawScreenAxes(Display);
        DrawHalf(p, X, Y, h);
    });
}

void DrawHalfForPrinter(Program& p, int16_t h) {
    const DisplayProfile& Display = p.Display;
    const kerbo_2::PrintLayout l = kerbo_2::MakePrintLayout(Display, p.SX * 1.0f, p.SY * 1.6f);
    PlaceHalf(p, h, l.PrintScaleX, l.PrintScaleY, l.PrintLeft, l.PrintTop, p.PrintX, p.PrintY);
    pc::printAt(1, 20, HalfTitle[h]);
    kerbo_2::DrawPrintAxes(Display, l);
    DrawHalf(p, p.PrintX, p.PrintY, h);
    pc::printAt(23, 12, EqualHalves(p) ? "Abwicklung obere Haelfte = Abwicklung untere Haelfte" : "");
    pc::printAt(24, 12, "Fuer den Zuschnitt notwendige Blechtafelgroesse :" + p.SheetSize[h]);
}

void PrintPictures(Program& p) {
    ground::AskPrinterOn();
    pc::cls();
    pc::screenMode(static_cast<int>(p.Display.GraphicsMode));
    kerbo_2::SendHalfPictures(EqualHalves(p) ? 1 : 2, [&](int16_t h) { DrawHalfForPrinter(p, h); });
}

}  // namespace fugal_1
