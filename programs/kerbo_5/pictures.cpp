#include "kerbo_5/pictures.h"

#include "kerbo_1/ground/skeleton.h"
#include "kerbo_2/halfview.h"

namespace kerbo_5 {

namespace {

const char* const Titles[3] = {"", "Uebergangsabwicklung obere Haelfte", "Uebergangsabwicklung untere Haelfte"};

void Line(const PlanePoints& P, int i, int j) { pc::line(P.x(i), P.y(i), P.x(j), P.y(j)); }

// Takes row h out of the two tables, because DrawHalfFigure expects the points of one half only;
// index 0 is left unset.
PlanePoints Row(const HalfTable& X, const HalfTable& Y, int h, int last) {
    PlanePoints P(last);
    for (int k = 1; k <= last; ++k) {
        P.x(k) = X(h, k);
        P.y(k) = Y(h, k);
    }
    return P;
}

}  // namespace

void DrawHalfFigure(const Program& p, const PlanePoints& P, int16_t Half) {
    const DisplayProfile& D = p.Display;
    const int n = p.OutlineCount, q = static_cast<int>(p.T) / 4;
    Line(P, 1, 2);
    Line(P, 2, 3);
    Line(P, 3, 4);
    Line(P, 1, 5);
    Line(P, 4, n);
    for (int k = 1; k <= 4; ++k) kerbo_2::PrintLabel(D, P.x(k), P.y(k), -12, 4, pc::numText(3.0f * Half - 3 + k));
    for (int k = 5; k < n; ++k) Line(P, k, k + 1);
    for (int k = 5; k <= q + 5; ++k) Line(P, 2, k);
    for (int k = q + 5; k <= n; ++k) Line(P, 3, k);
    const int step = kerbo_2::LabelStep(n);
    for (int k = 5; k <= n; k += step) kerbo_2::PrintLabel(D, P.x(k), P.y(k), 18, 8, pc::Bytes(1, char(60 + k)));
}

void ShowDevelopments(const Program& p) {
    const DisplayProfile& D = p.Display;
    const Halves& r = p.H;
    kerbo_2::PageHalves(D, [&](int16_t h) {
        pc::box(2, 2, D.ScreenWidth - 2, D.ScreenHeight - 2);
        pc::printAt(2, 25, Titles[h]);
        kerbo_2::DrawScreenAxes(D);
        DrawHalfFigure(p, Row(r.ScreenX, r.ScreenY, h, p.OutlineCount), h);
        for (int i = 1; i < r.CurveCount[h]; ++i)
            pc::line(r.CurveScreenX(h, i), r.CurveScreenY(h, i), r.CurveScreenX(h, i + 1), r.CurveScreenY(h, i + 1));
    });
}

void DrawHalfForPrinter(const Program& p, int16_t Half) {
    const DisplayProfile& D = p.Display;
    const Halves& r = p.H;
    const kerbo_2::PrintLayout l = kerbo_2::MakePrintLayout(D, r.SX * 1.0f, r.SY * 1.6f);
    auto printX = [&](float x) { return (x - r.OriginX[Half]) * l.PrintScaleX + l.PrintLeft; };
    auto printY = [&](float y) { return (y - r.OriginY[Half]) * l.PrintScaleY + l.PrintTop; };
    PlanePoints P(p.OutlineCount);
    for (int k = 1; k <= p.OutlineCount; ++k) {
        P.x(k) = printX(r.HalfX(Half, k));
        P.y(k) = printY(r.HalfY(Half, k));
    }
    pc::printAt(1, 20, Titles[Half]);
    kerbo_2::DrawPrintAxes(D, l);
    DrawHalfFigure(p, P, Half);

    // the foot cut curve with the numbers of its listed points
    const int n = r.CurveCount[Half];
    PlanePoints C(n);
    for (int i = 1; i <= n; ++i) {
        C.x(i) = printX(r.CurveX(Half, i));
        C.y(i) = printY(r.CurveY(Half, i));
    }
    for (int i = 1; i < n; ++i) {
        Line(C, i, i + 1);
        kerbo_2::PrintLabel(D, C.x(i), C.y(i), 16, 8, pc::numText(static_cast<float>(i)));
    }
    kerbo_2::PrintLabel(D, C.x(n), C.y(n), 16, 3, pc::numText(static_cast<float>(n)));

    pc::locate(23, 12);
    if (EqualHalves(p)) pc::print("Abwicklung  obere Haelfte = untere Haelfte");
    pc::printAt(24, 12, "Fuer den Zuschnitt notwendige Blechtafelgroesse :" + r.SheetSize[Half]);
}

void PrintPictures(const Program& p) {
    ground::AskPrinterOn();
    pc::cls();
    pc::screenMode(static_cast<int>(p.Display.GraphicsMode));
    kerbo_2::SendHalfPictures(EqualHalves(p) ? 1 : 2, [&](int16_t h) { DrawHalfForPrinter(p, h); });
}

}  // namespace kerbo_5
