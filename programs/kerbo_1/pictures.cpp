/*
 * Draws the unrolled branch from Xs and Ys, which must already hold pixel positions for points 0
 * to T, placing lines by pixel and texts by character cell.
 */
#include "kerbo_1/kerbo_1.h"

namespace kerbo_1 {

namespace {

// The text cell of a pixel position.
void PrintAtPixel(float x, float y, const DisplayProfile& d, const Bytes& text) {
    pc::printAt(static_cast<int>(pc::intPart(y / d.CharHeight)), static_cast<int>(pc::intPart(x / d.CharWidth)), text);
}

}  // namespace

void DrawDevelopment(Program& p) {
    const DisplayProfile& d = p.Display;
    const int n = static_cast<int>(p.T);
    pc::printAt(3, 24, "Abwicklung des Anschlussrohres");

    pc::line(d.BoxLeft, d.BoxTop, d.BoxLeft + d.BoxWidth + 25, d.BoxTop);
    PrintAtPixel(d.BoxLeft + d.BoxWidth + 35, d.BoxTop + 4, d, "X");
    pc::line(d.BoxLeft, d.BoxTop, d.BoxLeft, d.BoxTop + d.BoxHeight + 15);
    PrintAtPixel(d.BoxLeft - 4, d.BoxTop + d.BoxHeight + 16, d, "Y");

    // T divisions have T + 1 points, so 24 gives 25 generators but 24 edge pieces.
    for (int i = 0; i <= n; ++i) pc::line(p.Xs[i], d.BoxTop, p.Xs[i], p.Ys[i]);
    for (int i = 0; i < n; ++i) pc::line(p.Xs[i], p.Ys[i], p.Xs[i + 1], p.Ys[i + 1]);

    // Thins the numbers as points crowd together: 12 divisions label every point, 24 every second,
    // 28 every fourth.
    const int step = n > 24 ? 4 : n > 12 ? 2 : 1;
    for (int i = 0; i <= n; i += step) PrintAtPixel(p.Xs[i] + 2, p.Ys[i] + 18, d, pc::numItem(static_cast<float>(i)));

    pc::printAt(23, 12, "Fuer den Zuschnitt notwendige Blechtafelgroesse :" + p.SheetSize);
}

}  // namespace kerbo_1
