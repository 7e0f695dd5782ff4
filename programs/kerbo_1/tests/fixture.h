// Inputs the tests of the round/round cut start from.
#pragma once

#include "kerbo_1.h"

namespace kerbo_1_test {

// The input as the system-data form leaves it with its presets, on the colour display.
inline kerbo_1::Program Presets() {
    kerbo_1::Program p;
    p.PI = 3.14159f;
    p.Display.BoxLeft = 95;
    p.Display.BoxTop = 40;
    p.Display.BoxWidth = 450;
    p.Display.BoxHeight = 100;
    p.Display.PixelAspect = 2;
    p.Display.CharWidth = 8;
    p.Display.CharHeight = 8;
    p.D1 = 300;
    p.D2 = 300;
    p.LS = 400;
    p.VS = 0;
    p.ALPHA = 40 * p.PI / 180;
    p.T = 24;
    p.Thickness = " 1";
    return p;
}

}  // namespace kerbo_1_test
