// Pieces of the terminal front end that do not need a terminal, kept apart so they can be tested.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pc.h"

namespace pc::terminal {

// PC key for what ncurses delivered: a key code (functionKey) or a character. "" when the key has
// no PC code.
Bytes pcKey(int code, bool functionKey);
// F12 and Ctrl-P print the screen instead of reaching the program.
bool isHardcopyKey(const Bytes& key);

// The braille character (U+2800 + dots) that stands for text cell (row, col), 1-based, of a
// graphics page of one byte a pixel.
char32_t brailleCell(const std::vector<uint8_t>& pixels, int width, int height, int row, int col);

// Curses colours (0-15) of a cell attribute. With eight colours only, the bright half is shown
// as bold. A monochrome display shows everything grey on black.
struct CellColors {
    int fore, back;
    bool bold;
};
CellColors cellColors(uint8_t attr, bool mono, bool sixteenColors);

// The printer file or device, opened at the first output and kept open for the program's life,
// so that a reader on a pipe or a device sees one printout, not one per statement.
struct PrinterPort {
    int fd = -1;
};
// Appends bytes to the printer at path, opening it first where it is not open; error 25 when
// that fails, and the port closed again, so that the retry opens it anew.
void printerWrite(PrinterPort& port, const std::string& path, const Bytes& bytes);
void closePrinter(PrinterPort& port);
std::string printerPath();  // KORVELIN_PRINTER, or LPT1.prn in the working directory

}  // namespace pc::terminal
