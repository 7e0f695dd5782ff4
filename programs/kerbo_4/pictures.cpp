// The two development pictures, drawn from the screen points of the computation.
#include "kerbo_4/kerbo_4.h"

namespace kerbo_4 {

using pc::Bytes;

namespace {

// The text cell of a pixel position; a cell off the screen is a run-time error of locate.
void PrintAtPixel(const Program& p, float x, float y, const Bytes& text) {
    int row = pc::cint(pc::intPart(pc::fdiv(y, p.Display.CharHeight)));
    int col = pc::cint(pc::intPart(pc::fdiv(x, p.Display.CharWidth)));
    pc::printAt(row, col, text);
}

// Text at a cell; one off the screen is left out: the shoe is drawn at the branch's scale, and
// one taller or wider than the branch reaches past the drawing area.
void PrintOnScreen(float row, float col, const Bytes& text) {
    if (row < 1 || row > pc::Rows || col < 1 || col > pc::Cols) return;
    pc::printAt(pc::cint(row), pc::cint(col), text);
}

void PrintPointNumber(const Program& p, float x, float y, int i) {
    PrintOnScreen(pc::intPart(pc::fdiv(y, p.Display.CharHeight)), pc::intPart(pc::fdiv(x, p.Display.CharWidth)),
                  pc::numItem(static_cast<float>(i)));
}

void DrawAxes(const Program& p) {
    const DisplayProfile& d = p.Display;
    pc::line(d.BoxLeft, d.BoxTop, d.BoxWidth + 25 + d.BoxLeft, d.BoxTop);
    PrintAtPixel(p, d.BoxWidth + 35 + d.BoxLeft, d.BoxTop + 4, "X");
    pc::line(d.BoxLeft, d.BoxTop, d.BoxLeft, d.BoxHeight + 15 + d.BoxTop);
    PrintAtPixel(p, d.BoxLeft - 4, d.BoxHeight + d.BoxTop + 20, "Y");
}

int LabelStep(int T) { return T > 24 ? 4 : T > 12 ? 2 : 1; }

void PrintSheetSize(const Bytes& size) {
    pc::printAt(23, 12, "Fuer den Zuschnitt notwendige Blechtafelgroesse :" + size);
}

}  // namespace

void DrawBranchDevelopment(const Program& p) {
    const int T = static_cast<int>(p.T), last = T + 2;
    const float top = p.Display.BoxTop;
    pc::printAt(3, 24, "Abwicklung des Anschlussrohres");
    DrawAxes(p);
    for (int i = 0; i <= last; ++i) pc::line(p.BranchScreenX[i], top, p.BranchScreenX[i], p.BranchScreenY[i]);
    for (int i = 0; i < last; ++i)
        pc::line(p.BranchScreenX[i], p.BranchScreenY[i], p.BranchScreenX[i + 1], p.BranchScreenY[i + 1]);
    for (int i = 0; i <= last; i += LabelStep(T))
        PrintPointNumber(p, p.BranchScreenX[i] + 2, p.BranchScreenY[i] + 16, i);
    PrintSheetSize(p.BranchSize);
}

void DrawShoeDevelopment(const Program& p) {
    const int T = static_cast<int>(p.T), last = T / 2 + 2;
    pc::printAt(3, 28, "Abwicklung des Schuhes");
    DrawAxes(p);
    for (int i = 0; i <= last; ++i) pc::line(p.ShoeScreenX[i], p.ShoeScreenY1[i], p.ShoeScreenX[i], p.ShoeScreenY2[i]);
    for (int i = 0; i < last; ++i) {
        pc::line(p.ShoeScreenX[i], p.ShoeScreenY1[i], p.ShoeScreenX[i + 1], p.ShoeScreenY1[i + 1]);
        pc::line(p.ShoeScreenX[i], p.ShoeScreenY2[i], p.ShoeScreenX[i + 1], p.ShoeScreenY2[i + 1]);
    }
    for (int i = 0; i <= last; i += LabelStep(T)) PrintPointNumber(p, p.ShoeScreenX[i] + 2, p.ShoeScreenY2[i] + 16, i);
    const DisplayProfile& d = p.Display;
    const float col = pc::intPart(pc::fdiv(p.ShoeScreenX[last] + 12, d.CharWidth)) + 2;
    const float row = pc::intPart(pc::fdiv(p.ShoeScreenY2[last] + 6, d.CharHeight));
    PrintOnScreen(row - 2, col, "Y1-Kurve");
    PrintOnScreen(row + 3, col, "Y2-Kurve");
    PrintSheetSize(p.ShoeSize);
}

}  // namespace kerbo_4
