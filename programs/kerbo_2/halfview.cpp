/*
 * Provides the frame for pictures that come in two halves: paging on the screen, sending to the
 * printer, axes, print layout and division numbers. The drawing itself comes in as a callback
 * taking the half, 1 or 2. Positions are held in pixels and turned into text cells only where
 * letters or numbers are printed.
 */
#include "kerbo_2/halfview.h"

namespace kerbo_2 {

namespace {
// Drops the fraction of the cell: pixel 100 with cells 8 wide gives 12.
int16_t Cell(float pixels, float cellSize) { return pc::cint(pc::intPart(pc::fdiv(pixels, cellSize))); }
}  // namespace

void PageHalves(const DisplayProfile& Display, const DrawHalf& Draw) {
    pc::screenMode(static_cast<int>(Display.GraphicsMode));
    int16_t h = 1;
    while (h <= 2) {
        pc::cls();
        Draw(h);
        Bytes key;
        float choice = 0;
        AskKey(3, 23, "Weiter  [ W ], Zuruek [ Z ], Hauptmenue [ H ] :", "wWzZhH", key, choice);
        if (key == "h" || key == "H") break;
        // The test for h > 1 keeps the half from reaching 0, which a drawing that indexes its
        // titles with h - 1 could not take.
        if ((key == "z" || key == "Z") && h > 1) {
            --h;
        } else {
            ++h;
        }
    }
    SetTextMode();
}

void SendHalfPictures(int16_t Count, const DrawHalf& Draw) {
    for (int16_t h = 1; h <= Count; ++h) {
        // ESC @ initialises an ESC/P printer, so settings from the picture before do not carry
        // over.
        pc::lprint("\x1b@");
        pc::cls();
        Draw(h);
        PrintScreenPicture();
    }
    // Text mode has to wait until the last printout, which is taken from the graphics screen.
    SetTextMode();
    pc::lprint("\x1b@");
}

void DrawScreenAxes(const DisplayProfile& Display) {
    const float left = Display.BoxLeft, top = Display.BoxTop;
    // The axis runs 25 pixels past the box and its letter is placed 10 further on, clear of the
    // line.
    pc::line(left, top, left + Display.BoxWidth + 25, top);
    pc::printAt(Cell(top + 4, Display.CharHeight), Cell(left + Display.BoxWidth + 35, Display.CharWidth), "X");
    pc::line(left, top, left, top + Display.BoxHeight + 15);
    pc::printAt(Cell(top + Display.BoxHeight + 20, Display.CharHeight), Cell(left - 4, Display.CharWidth), "Y");
}

PrintLayout MakePrintLayout(const DisplayProfile& Display, float PrintScaleX, float PrintScaleY) {
    PrintLayout l;
    l.PrintLeft = pc::intPart(Display.BoxLeft / 2);
    l.PrintTop = pc::intPart(Display.BoxTop * 0.375f);
    l.PrintWidth = pc::intPart(Display.BoxWidth * 1.11f);
    l.PrintHeight = pc::intPart(Display.BoxHeight * 1.6f);
    l.PrintScaleX = PrintScaleX;
    l.PrintScaleY = PrintScaleY;
    return l;
}

void DrawPrintAxes(const DisplayProfile& Display, const PrintLayout& l) {
    pc::line(l.PrintLeft, l.PrintTop, l.PrintLeft + l.PrintWidth, l.PrintTop);
    pc::printAt(Cell(l.PrintTop + 4, Display.CharHeight), Cell(l.PrintLeft + l.PrintWidth + 10, Display.CharWidth),
                "X");
    pc::line(l.PrintLeft, l.PrintTop, l.PrintLeft, l.PrintTop + l.PrintHeight + 10);
    pc::printAt(Cell(l.PrintTop + l.PrintHeight + 20, Display.CharHeight), Cell(l.PrintLeft - 4, Display.CharWidth),
                "Y");
}

// A half of 12 divisions has 13 points, so every second one is numbered; 24 points or more get
// every fourth.
int16_t LabelStep(int Count) { return Count < 12 ? 1 : Count < 24 ? 2 : 4; }

void PrintLabel(const DisplayProfile& Display, float x, float y, float dx, float dy, const pc::Bytes& Text) {
    // a label whose cell falls off the screen is left out, as the lines there are
    const float row = pc::intPart(pc::fdiv(y + dy, Display.CharHeight));
    const float col = pc::intPart(pc::fdiv(x + dx, Display.CharWidth));
    // Row and column stay floats until this test has passed, since a point far off the screen
    // could exceed the 16-bit range of a cell number.
    if (row < 1 || row > pc::Rows || col < 1 || col > pc::Cols) return;
    pc::printAt(pc::cint(row), pc::cint(col), Text);
}

}  // namespace kerbo_2
