// The stand-in for the PC the programs were written for: text screen, graphics page, keyboard,
// speaker, printer port, BIOS and DOS, beside the run-time helpers of runtime.h. One process-wide
// machine, reached through plain functions. Texts are code page 437 byte strings throughout.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime.h"

namespace pc {

// --- code page 437 -------------------------------------------------------------------------
Bytes cp(const std::string& utf8);      // UTF-8 literal -> CP437 (unknown characters become '?')
std::string utf8(const Bytes& cp437);   // CP437 -> UTF-8, every code drawn as its glyph
const char* glyph(unsigned char code);  // UTF-8 glyph of one CP437 code

// The run is over (program started in place of this one, key script exhausted, terminal lost).
// Not a RunError: no program handler may catch it.
struct ProgramEnd {
    Bytes startedProgram;  // empty when the run ended for another reason
};

// --- text screen ---------------------------------------------------------------------------
constexpr int Rows = 25, Cols = 80;

void screenMode(int mode);              // 0 = 80 x 25 text, 2 = 640 x 200, 3 = 720 x 348
int currentMode();
void colorSwitch(int on);               // colour switch of the text mode (0 monochrome, 1 colour)
void color(int fore, int back);
void cls();                             // clears text cells (and the graphics page in graphics mode)
void locate(int row, int col);          // 1-based; error 5 outside the screen
void cursorShape(bool visible, int start = 7, int stop = 7);
void print(const Bytes& s);             // at the cursor; wraps past column 80, scrolls past row 25
void printLine(const Bytes& s = {});    // print, then end the line
void printAt(int row, int col, const Bytes& s);  // locate + print
int cursorRow();
int cursorCol();
unsigned char cellChar(int row, int col);
uint8_t cellAttr(int row, int col);
Bytes rowText(int row);                 // the 80 codes of one row

// --- graphics page -------------------------------------------------------------------------
int graphicsWidth();                    // 640 or 720 in graphics mode
int graphicsHeight();                   // 200 or 348
void pset(float x, float y, int c = 1);
void line(float x1, float y1, float x2, float y2, int c = 1);
void box(float x1, float y1, float x2, float y2, int c = 1);  // rectangle outline
bool pixel(int x, int y);
// The 32 KB Hercules page of mode 3: four interleaved banks of 8 KB, 90 bytes per pixel row,
// the leftmost pixel of a byte in its highest bit.
constexpr int HercPageSize = 0x8000;
uint8_t hercByte(int offset);

// --- keyboard ------------------------------------------------------------------------------
// A key is "" (none), one character, or two characters: 0 and the scan code.
Bytes inkey();                          // poll; never spins the CPU when nothing is there
Bytes waitKey();                        // blocking read without echo
Bytes lineInput(const Bytes& prompt);   // prints the prompt, reads a line with echo until Enter
namespace key {
inline const Bytes Enter = "\r", Esc = "\x1b", Backspace = "\b";
inline const Bytes Up{"\0H", 2}, Down{"\0P", 2}, Left{"\0K", 2}, Right{"\0M", 2};
inline const Bytes Home{"\0G", 2}, End{"\0O", 2}, Insert{"\0R", 2}, Delete{"\0S", 2};
inline const Bytes PageUp{"\0I", 2}, PageDown{"\0Q", 2}, F12{"\0\x86", 2};
}  // namespace key

// --- speaker -------------------------------------------------------------------------------
void beep();
void tone(float frequency, float duration);  // duration in clock ticks (18.2 a second)
void pause(long rounds);                     // a counted busy loop of the time

// --- printer "LPT1:" -----------------------------------------------------------------------
void lprint(const Bytes& s);            // bytes to the printer, with the device line width
void lprintLine(const Bytes& s = {});   // lprint then CR LF
void lprintWidth(int width);            // 255 = no automatic line breaks

// --- BIOS ----------------------------------------------------------------------------------
uint16_t equipmentWord();               // int 11h: bits 4-5 = 30h on a monochrome display
void printScreen();                     // int 05h: sends the screen to the printer

// --- DOS -----------------------------------------------------------------------------------
[[noreturn]] void runProgram(const Bytes& name);  // in place of this program; 64 bad name, 53 missing
struct Date {
    int day, month, year;
};
Date today();
// Random access to a file of fixed-length records, read-only. Opening a missing file is error 53.
// A record past the end reads as zero bytes, as the run time of the time did.
struct RecordFile {
    int handle = -1;
    int recordLength = 0;
};
RecordFile openRecords(const Bytes& name, int recordLength);
Bytes getRecord(RecordFile& f, long n);  // record n (1-based), recordLength bytes
long recordCount(const RecordFile& f);
void closeRecords(RecordFile& f);

// --- machine -------------------------------------------------------------------------------
// Runs a program body on the terminal (the real front end). Returns the exit code.
int runTerminal(int argc, char** argv, const std::function<void()>& body);

}  // namespace pc
