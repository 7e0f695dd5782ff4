// The two-half picture viewer and print layout: the frame of the pictures that each two-half
// program fills with a drawing of its own.
#pragma once

#include <cstdint>
#include <functional>

#include "pc.h"
#include "shared.h"

namespace kerbo_2 {

// Draws half 1 or 2 on the cleared graphics screen.
using DrawHalf = std::function<void(int16_t Half)>;

// Pages through the halves on the graphics screen, half 1 first: W on (after half 2 the viewer
// ends), Z back (on half 1 as W), H out. Returns in text mode.
void PageHalves(const DisplayProfile& Display, const DrawHalf& Draw);
// For halves 1..Count: ESC @, a cleared screen, the picture, the printout of the screen. Then text
// mode and ESC @ once more.
void SendHalfPictures(int16_t Count, const DrawHalf& Draw);

// The axes of the screen pictures, with their letters.
void DrawScreenAxes(const DisplayProfile& Display);

struct PrintLayout {
    float PrintLeft = 0, PrintTop = 0, PrintWidth = 0, PrintHeight = 0, PrintScaleX = 0, PrintScaleY = 0;
};
// The printed picture's origin and axis lengths from the drawing area, with the given scales.
PrintLayout MakePrintLayout(const DisplayProfile& Display, float PrintScaleX, float PrintScaleY);
// The axes of the printed pictures, with their letters.
void DrawPrintAxes(const DisplayProfile& Display, const PrintLayout& Layout);

// Every point, every second or every fourth, from a count of 12 and 24.
int16_t LabelStep(int Count);
// Text in the cell of the pixel (x + dx, y + dy); nothing when that cell is off the screen.
void PrintLabel(const DisplayProfile& Display, float x, float y, float dx, float dy, const pc::Bytes& Text);

}  // namespace kerbo_2
