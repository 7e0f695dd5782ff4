// BASIC-style run-time helpers: number texts, picture templates, rounding, checked arithmetic.
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "runtime.h"

namespace pc {

void raise(int number) { throw RunError{number}; }

namespace {

// Shortest significant digits (at most seven) that read back as the same single value.
// Returns the digits without trailing zeros and the decimal exponent of the first digit.
void shortestDigits(float v, std::string& digits, int& exp10) {
    char buf[64];
    for (int p = 1; p <= 7; ++p) {
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, p - 1);
        *r.ptr = 0;
        float back = 0;
        std::from_chars(buf, r.ptr, back);
        if (back == v || p == 7) break;
    }
    // buf is "d.ddde+XX" or "de+XX"
    const char* e = std::strchr(buf, 'e');
    digits.clear();
    for (const char* q = buf; q < e; ++q)
        if (*q >= '0' && *q <= '9') digits += *q;
    std::from_chars(e + 1 + (e[1] == '+'), buf + std::strlen(buf), exp10);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// Plain decimal text of digits d1.d2d3... x 10^exp10, no zero before the point of a value < 1.
std::string plainDecimal(const std::string& digits, int exp10) {
    std::string out;
    if (exp10 < 0) {
        out = "." + std::string(-exp10 - 1, '0') + digits;
    } else {
        size_t intLen = static_cast<size_t>(exp10) + 1;
        if (digits.size() <= intLen) {
            out = digits + std::string(intLen - digits.size(), '0');
        } else {
            out = digits.substr(0, intLen) + "." + digits.substr(intLen);
        }
    }
    return out;
}

}  // namespace

Bytes numText(float v) {
    if (!std::isfinite(v)) raise(ErrOverflow);  // no number text of inf or NaN
    if (v == 0) return " 0";
    std::string digits;
    int e = 0;
    shortestDigits(std::fabs(v), digits, e);
    return (v < 0 ? "-" : " ") + plainDecimal(digits, e);
}

Bytes numItem(float v) { return numText(v) + " "; }

float numValue(const Bytes& t) {
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < t.size() && t[i] == ' ') ++i;
    };
    skipBlanks();
    bool neg = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        neg = t[i] == '-';
        ++i;
    }
    std::string num;
    bool point = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c == ' ') continue;
        if (c >= '0' && c <= '9') {
            num += c;
        } else if (c == '.' && !point) {
            point = true;
            num += c;
        } else {
            break;
        }
    }
    if (num.empty() || num == ".") return 0;
    if (num[0] == '.') num = "0" + num;
    if (num.back() == '.') num.pop_back();
    double d = 0;
    std::from_chars(num.data(), num.data() + num.size(), d);
    float f = static_cast<float>(neg ? -d : d);
    if (std::isinf(f)) raise(ErrOverflow);
    return f;
}

long roundHalfEven(double v) {
    if (std::isnan(v) || std::fabs(v) > 9.2e18) raise(ErrOverflow);
    return static_cast<long>(std::nearbyint(v));  // default rounding mode: halves to even
}

int16_t cint(double v) {
    if (std::isnan(v) || v >= 32767.5 || v < -32768.5) raise(ErrOverflow);
    long r = roundHalfEven(v);
    if (r > 32767 || r < -32768) raise(ErrOverflow);
    return static_cast<int16_t>(r);
}

float intPart(float v) { return std::floor(v); }
float fixPart(float v) { return std::trunc(v); }
float sgn(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

float checked(float x) {
    if (!std::isfinite(x)) raise(ErrOverflow);
    return x;
}
double checked(double x) {
    if (!std::isfinite(x)) raise(ErrOverflow);
    return x;
}
float fdiv(float a, float b) {
    if (b == 0) raise(ErrDivisionByZero);
    return checked(a / b);
}
double ddiv(double a, double b) {
    if (b == 0) raise(ErrDivisionByZero);
    return checked(a / b);
}
float fsqrt(float x) {
    if (!(x >= 0)) raise(x < 0 ? ErrIllegalCall : ErrOverflow);
    return checked(std::sqrt(x));
}
float facos(float x) {
    if (!(x >= -1 && x <= 1)) raise(ErrIllegalCall);
    return std::acos(x);
}
float fasin(float x) {
    if (!(x >= -1 && x <= 1)) raise(ErrIllegalCall);
    return std::asin(x);
}
float ftan(float x) { return checked(std::tan(checked(x))); }

// --- picture templates ---------------------------------------------------------------------
namespace {

// Decimal text of |v| rounded to `decimals` places, halves away from zero, taken from the
// shortest digits of the single value (1.15 is read as 1.15, not as 1.1499999).
std::string roundedDecimal(double v, int decimals, bool& isZero) {
    std::string digits;
    int e = 0;
    // a real is single precision: a value beyond its range is an overflow, as inf and NaN are
    float f = checked(static_cast<float>(std::fabs(v)));
    if (f == 0) {
        digits = "0";
        e = 0;
    } else {
        shortestDigits(f, digits, e);
    }
    // Lay the digits on a fixed grid: integer digits then `decimals` places.
    std::string intDigits, frac;
    if (e >= 0) {
        size_t intLen = static_cast<size_t>(e) + 1;
        intDigits = digits.substr(0, std::min(intLen, digits.size()));
        if (intDigits.size() < intLen) intDigits += std::string(intLen - intDigits.size(), '0');
        frac = digits.size() > intLen ? digits.substr(intLen) : "";
    } else {
        intDigits = "0";
        frac = std::string(-e - 1, '0') + digits;
    }
    bool up = frac.size() > static_cast<size_t>(decimals) && frac[decimals] >= '5';
    frac.resize(decimals, '0');
    std::string all = intDigits + frac;
    if (up) {
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0 && all[i] == '9') all[i--] = '0';
        if (i < 0) all.insert(all.begin(), '1');
        else ++all[i];
    }
    isZero = all.find_first_not_of('0') == std::string::npos;
    size_t intLen = all.size() - decimals;
    std::string ip = all.substr(0, intLen);
    size_t nz = ip.find_first_not_of('0');
    ip = nz == std::string::npos ? "" : ip.substr(nz);
    return decimals > 0 ? ip + "." + all.substr(intLen) : ip;
}

Bytes formatNumber(double v, int intPlaces, bool point, int decPlaces) {
    bool zero = false;
    std::string t = roundedDecimal(v, decPlaces, zero);
    bool neg = v < 0 && !zero;
    // a leading zero only where the template has an integer place left for it beside the sign
    if ((t.empty() || t[0] == '.') && intPlaces > (neg ? 1 : 0)) t = "0" + t;
    if (point && decPlaces == 0) t += ".";
    if (neg) t = "-" + t;
    size_t width = static_cast<size_t>(intPlaces + (point ? 1 : 0) + decPlaces);
    if (t.size() > width) return "%" + t;
    return std::string(width - t.size(), ' ') + t;
}

}  // namespace

Bytes usingText(const Bytes& tmpl, std::initializer_list<UsingArg> args) {
    Bytes out;
    auto arg = args.begin();
    for (;;) {
        bool fieldInPass = false;
        for (size_t i = 0; i < tmpl.size();) {
            char c = tmpl[i];
            bool numStart = c == '#' || (c == '.' && i + 1 < tmpl.size() && tmpl[i + 1] == '#');
            size_t close = c == '\\' ? tmpl.find('\\', i + 1) : Bytes::npos;
            bool strField = c == '\\' && close != Bytes::npos && tmpl.find_first_not_of(' ', i + 1) == close;
            if (numStart || strField) {
                if (arg == args.end()) return out;  // output stops at the first field without a value
                fieldInPass = true;
                if (numStart) {
                    int ip = 0, dp = 0;
                    bool point = false;
                    while (i < tmpl.size() && (tmpl[i] == '#' || (tmpl[i] == '.' && !point))) {
                        if (tmpl[i] == '.') point = true;
                        else ++(point ? dp : ip);
                        ++i;
                    }
                    if (!std::holds_alternative<double>(*arg)) raise(13);
                    out += formatNumber(std::get<double>(*arg), ip, point, dp);
                } else {
                    size_t w = close - i + 1;
                    if (!std::holds_alternative<Bytes>(*arg)) raise(13);
                    Bytes s = std::get<Bytes>(*arg);
                    s.resize(w, ' ');
                    out += s;
                    i = close + 1;
                }
                ++arg;
            } else {
                out += c;
                ++i;
            }
        }
        // values left over use the template again from its start, as long as it has a field
        if (arg == args.end() || !fieldInPass) return out;
    }
}

}  // namespace pc
