// The run time's numbers and texts without the machine: error numbers, the BASIC-style helpers
// and the checked arithmetic. What a computation needs, apart from the screen and the devices.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

namespace pc {

using Bytes = std::string;  // code page 437 bytes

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

}  // namespace pc
