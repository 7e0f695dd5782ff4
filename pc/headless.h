// The headless machine for tests: a key script in, the text cells, the graphics page, the
// printer bytes, beeps, tones and the started program out.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "pc.h"

namespace pc::headless {

struct Screen {
    std::array<unsigned char, Rows * Cols> chars{};
    std::array<uint8_t, Rows * Cols> attrs{};
    int mode = 0;
    int cursorRow = 1, cursorCol = 1;
    bool cursorVisible = false;
    std::vector<uint8_t> pixels;  // graphics page, one byte a pixel (width * height), empty in text mode
    int width = 0, height = 0;

    unsigned char at(int row, int col) const { return chars[(row - 1) * Cols + (col - 1)]; }
    Bytes row(int r) const;                   // the 80 codes of row r
    std::string rowUtf8(int r) const;         // the same as UTF-8, trailing blanks kept
    Bytes text(int row, int col, int n) const;
    bool dot(int x, int y) const { return pixels[y * width + x] != 0; }
    int dotCount() const;
};

struct Tone {
    float frequency, duration;
};

struct Result {
    Bytes startedProgram;              // the program file asked for by runProgram, if any
    bool scriptExhausted = false;      // the run ended because the keys ran out
    bool returned = false;             // the body returned by itself
};

// A fresh machine: text mode, empty screen, colour display unless mono, ready printer, no keys.
void reset(bool mono = false);
void setMono(bool mono);
void setPrinterReady(bool ready);      // a printer that is not ready raises error 25 on output
void failPrinterAfter(long bytes);     // the printer goes off after this many more bytes
void failPrinterOnceAfter(long bytes); // the same, and on again at the first key read after that
void printerOnAtNextKey();             // the user switches the printer on before the next key
void setEquipmentWord(uint16_t word);  // the BIOS equipment word as it stands (overrides mono)
void setToday(Date d);
void setProgramFolder(const std::string& dir);  // where runProgram looks for program files
void setDataFolder(const std::string& dir);     // where record files are opened

void keys(const Bytes& k);             // append to the key script
void type(const std::string& utf8);    // append typed text (UTF-8 converted to code page 437)
Result run(const std::function<void()>& body);

Screen screen();                       // the screen as it is now
const std::vector<Screen>& waits();    // the screen as shown at every key read that took a key
const Bytes& printer();                // every byte sent to the printer
void clearPrinter();
int beeps();
const std::vector<Tone>& tones();
long pauses();                         // counted pauses requested (not waited)

}  // namespace pc::headless
