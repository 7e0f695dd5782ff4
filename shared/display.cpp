/*
 * Describes the display to the rest of the program and puts it into text mode. InitDisplay picks
 * one of two fixed descriptions by the equipment word, fills the caller's profile and stores the
 * colours in the shared DisplayColors. SetTextMode reads those colours back, so InitDisplay has to
 * run before it, and again after ClearSharedBlock.
 */
#include "shared.h"

SharedBlock DisplayColors;

void ClearSharedBlock() { DisplayColors = SharedBlock{}; }

namespace {

struct DisplayKind {
    float ScaleX, ScaleY, GraphicsMode, CharHeight, CharWidth;
    int16_t ColorFlag;
};
// The scales stretch the 640 x 200 grid: 1.74 * 200 = 348 rows, and 1.122 * 640 gives about 718 of
// the 720 columns.
constexpr DisplayKind Hercules{1.122f, 1.74f, 3, 13.5f, 9, 0};  // 720 x 348 graphics
constexpr DisplayKind Colour{1.0f, 1.0f, 2, 8, 8, 1};           // 640 x 200 two-colour graphics

}  // namespace

void InitDisplay(DisplayProfile& p) {
    // Bits 4-5 both set: initial video mode 80 x 25 monochrome, taken to be a Hercules card.
    const DisplayKind& kind = (pc::equipmentWord() & 0x30) == 0x30 ? Hercules : Colour;
    p.ScaleX = kind.ScaleX;
    p.ScaleY = kind.ScaleY;
    p.GraphicsMode = kind.GraphicsMode;
    p.CharHeight = kind.CharHeight;
    p.CharWidth = kind.CharWidth;
    p.PixelAspect = 2;
    DisplayColors.ForeColor = 7;
    DisplayColors.ColorFlag = kind.ColorFlag;
    // the design grid is 640 x 200; the drawing area is given on it
    p.BoxLeft = p.ScaleX * 95;
    p.BoxTop = p.ScaleY * 40;
    p.BoxWidth = p.ScaleX * 450;
    p.BoxHeight = p.ScaleY * 100;
    p.ScreenWidth = p.ScaleX * 640;
    p.ScreenHeight = p.ScaleY * 200;
    p.FormFeed = 12;
}

void SetTextMode() {
    LibraryStatement([] { pc::screenMode(0); });
    LibraryStatement([] { pc::colorSwitch(DisplayColors.ColorFlag); });
    // The flag doubles as second colour argument: 1 on the colour display, 0 on Hercules.
    LibraryStatement([] { pc::color(DisplayColors.ForeColor, DisplayColors.ColorFlag); });
}

void ShowStartBanner() {
    const Bytes rule(52, '-');
    LibraryStatement([] { pc::cls(); });
    LibraryStatement([&] { pc::printAt(10, 14, rule); });
    LibraryStatement([] { pc::printAt(11, 15, pc::cp("KORVELIN  -  Abwicklungen für Blech und Rohr")); });
    LibraryStatement([] { pc::printAt(12, 15, pc::cp("Rohrleitungs- und Lüftungsbau")); });
    LibraryStatement([&] { pc::printAt(13, 14, rule); });
    pc::pause(3500);
}
