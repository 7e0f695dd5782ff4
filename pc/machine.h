// Inside of the stand-in: the one machine state both front ends share.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "pc.h"

namespace pc::detail {

// What differs between the terminal and the headless machine.
struct Frontend {
    virtual ~Frontend() = default;
    // Next key, or "" when none arrives within a short wait (never spins the CPU).
    virtual Bytes nextKey(bool block) = 0;
    virtual void beep() = 0;
    virtual void tone(float frequency, float duration) = 0;
    virtual void pause(long rounds) = 0;
    virtual void printerWrite(const Bytes& bytes) = 0;  // raises error 25 when not ready
    [[noreturn]] virtual void startProgram(const std::string& path, const Bytes& name) = 0;
    virtual uint16_t equipment() = 0;
    virtual Date today() = 0;
    virtual std::string programFolder() = 0;
    virtual std::string dataFolder() = 0;
};

struct Machine {
    std::array<unsigned char, Rows * Cols> chars{};
    std::array<uint8_t, Rows * Cols> attrs{};
    int mode = 0;
    int colorSwitch = 1;
    int fore = 7, back = 0;
    int row = 1, col = 1;
    bool wrapPending = false;  // a character went into column 80: the next one starts a new line
    bool cursorVisible = false;
    int cursorStart = 7, cursorStop = 7;
    // Graphics: one byte a pixel; mode 3 is also readable as the Hercules page through hercByte.
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    int printerColumn = 0;
    int printerWidth = 80;
    long seq = 0;  // bumped on every change, so a front end knows when to redraw
    Frontend* fe = nullptr;
};

Machine& m();
void setFrontend(Frontend* fe);
void resetMachine();
uint8_t attribute();
void drawGlyph(int row, int col, unsigned char code);  // text over the graphics page

}  // namespace pc::detail
