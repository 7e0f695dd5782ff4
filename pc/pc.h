// The stand-in for the PC the programs were written for: text screen, graphics page, keyboard,
// speaker, printer port, BIOS, DOS and the BASIC-style run-time helpers. One process-wide machine,
// reached through plain functions. Texts are code page 437 byte strings throughout.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <variant>

namespace pc {

using Bytes = std::string;  // code page 437 bytes

// --- code page 437 -------------------------------------------------------------------------
Bytes cp(const std::string& utf8);      // UTF-8 literal -> CP437 (unknown characters become '?')
std::string utf8(const Bytes& cp437);   // CP437 -> UTF-8, every code drawn as its glyph
const char* glyph(unsigned char code);  // UTF-8 glyph of one CP437 code

// --- run-time errors -----------------------------------------------------------------------
// Error numbers as the run time of the time gave them.
enum : int {
    ErrIllegalCall = 5,      // root of a negative number, bad screen position
    ErrOverflow = 6,
    ErrSubscript = 9,
    ErrDivisionByZero = 11,
    ErrDeviceFault = 25,     // printer not ready
    ErrFileNotFound = 53,
    ErrBadFileName = 64,
};

struct RunError {
    int number;
};
[[noreturn]] void raise(int number);

// The run is over (program started in place of this one, key script exhausted, terminal lost).
// Not a RunError: no program handler may catch it.
struct ProgramEnd {
    Bytes startedProgram;  // empty when the run ended for another reason
};

// --- BASIC-style helpers -------------------------------------------------------------------
Bytes numText(float v);                 // " 12.5", "-3", " .5"; leading blank when not negative;
                                        // error 6 for inf or NaN
Bytes numItem(float v);                 // numText plus one trailing blank (a plain print item)
float numValue(const Bytes& text);      // reads a number the way the field editor does (0 if none)
int16_t cint(double v);                 // nearest whole number, halves to even; error 6 outside 16 bits
long roundHalfEven(double v);           // the same without the 16-bit limit
float intPart(float v);                 // whole part, rounded down (INT)
float fixPart(float v);                 // whole part, towards zero (FIX)
float sgn(float v);

using UsingArg = std::variant<double, Bytes>;
// Picture template: "#" digit, "." decimal point, "\  \" string field of that width, everything
// else printed unchanged. Numbers are right-aligned; a number that does not fit is printed whole
// behind "%". Exact halves at the last place round away from zero. A value beyond the single
// range (inf and NaN too) is error 6.
Bytes usingText(const Bytes& tmpl, std::initializer_list<UsingArg> args);

// Arithmetic that raises the run-time errors instead of giving inf or NaN.
float fdiv(float a, float b);           // error 11 on b == 0, 6 on overflow
double ddiv(double a, double b);
float fsqrt(float x);                   // error 5 on x < 0
float checked(float x);                 // error 6 when x is inf or NaN
double checked(double x);
float facos(float x);                   // error 5 outside [-1, 1]
float fasin(float x);
float ftan(float x);                    // error 6 where the tangent overflows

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
