// The results on the text screen and on the printer: the input, then for each half its
// coordinates, its edges and rays and its bend angles.
#pragma once

#include <cstdint>

#include "fugal_1/fugal_1.h"

namespace fugal_1 {

// Label of outline point j of half h: the rectangle points by number, the circle points by letter.
pc::Bytes PointLabel(int16_t h, int j);
// The input values as listed, each a template and its value: "   X-Koordinate ...=###### mm".
struct ValueLine {
    const char* Template;
    float Value;
};
// XP, YP, ZP; the rectangle; the circle (outside sizes, angles in degrees as entered).
void InputValues(const Program& p, ValueLine (&Place)[3], ValueLine (&Rectangle)[4], ValueLine (&Circle)[4]);

void ShowResults(const Program& p);
void PrintResults(const Program& p);

}  // namespace fugal_1
