// Pieces of the terminal front end that do not need a terminal, kept apart so they can be tested.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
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

// A printer that takes no byte for this long is off or stuck (out of paper, a spooler that
// hangs): the printout ends in error 25, as the PC's printer port timed out, and the program
// asks to switch the printer on instead of standing still. Long enough for a slow dot-matrix
// printer with a full buffer to print a line of bit image before it takes more.
constexpr std::chrono::milliseconds PrinterStallLimit{5000};

// The printer file or device, opened at the first output and kept open for the program's life,
// so that a reader on a pipe or a device sees one printout, not one per statement.
struct PrinterPort {
    int fd = -1;
    std::chrono::milliseconds stallLimit = PrinterStallLimit;  // shorter only in tests
};
// Appends bytes to the printer at path, opening it first where it is not open; error 25 when
// that fails or the printer takes nothing for stallLimit, and the port closed again, so that
// the retry opens it anew. checkSignal is called while it waits, so that an end signal need not
// wait for the printer; whatever it throws ends the printout.
void printerWrite(PrinterPort& port, const std::string& path, const Bytes& bytes,
                  const std::function<void()>& checkSignal = {});
void closePrinter(PrinterPort& port);
std::string printerPath();  // KORVELIN_PRINTER, or LPT1.prn in the working directory

}  // namespace pc::terminal
