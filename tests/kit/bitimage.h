// The printer's bytes read back as the paper would show them: the escape sequences checked, and
// each picture's bit-image lines turned back into the dots of the page they were dumped from.
//
// A picture opens with ESC A 8 CR LF and ends with ESC @ CR LF; between them one line per byte
// column of the page, the rightmost first, each CR LF alone (no dot in that column) or
// ESC * 0 nL nH, n data bytes, CR LF. Data byte y of the line of byte column c holds the dots
// (8c + k, y) in its bit k.
//
// The check a program's picture test makes, in one call:
//     EXPECT_TRUE(bitimage::PrintsPages(hl::printer(), {bitimage::DrawnPage(2, [&] { Draw(p); })}));
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "headless.h"
#include "pc.h"

namespace bitimage {

namespace hl = pc::headless;

// One printed picture: lines[i] is the data of the i-th bit-image line, as printed.
struct Picture {
    std::vector<pc::Bytes> lines;
    size_t at = 0;  // where in the printer bytes it opened

    int columns() const { return static_cast<int>(lines.size()); }
    // The data byte of byte column c at pixel row y (0 beyond the line's end).
    uint8_t byteAt(int c, int y) const {
        const pc::Bytes& l = lines[static_cast<size_t>(columns() - 1 - c)];
        return static_cast<size_t>(y) < l.size() ? static_cast<uint8_t>(l[static_cast<size_t>(y)]) : 0;
    }
    bool dot(int x, int y) const { return (byteAt(x / 8, y) >> (x % 8)) & 1; }
};

namespace detail {

inline std::string hex(unsigned char c) {
    static const char* digits = "0123456789abcdef";
    return std::string("0x") + digits[c >> 4] + digits[c & 15];
}

inline bool startsAt(const pc::Bytes& s, size_t at, const pc::Bytes& what) {
    return s.compare(at, what.size(), what) == 0;
}

}  // namespace detail

// Where the printer bytes break the printer's escape sequences: an unknown or cut escape, or a
// bit-image line whose count disagrees with its bytes. "" when every sequence is whole.
inline std::string SequenceError(const pc::Bytes& out) {
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] != '\x1b') continue;
        const std::string where = " at byte " + std::to_string(i);
        if (i + 1 >= out.size()) return "escape cut off" + where;
        const char cmd = out[i + 1];
        switch (cmd) {
        case '@':  // reset
        case 'O':  // no skip over the perforation
            ++i;
            break;
        case 'A':  // line spacing n/72 inch
        case 'C':  // page length in lines
            if (i + 2 >= out.size()) return std::string("ESC ") + cmd + " without its value" + where;
            if (out[i + 2] == 0) return std::string("ESC ") + cmd + " with 0" + where;
            i += 2;
            break;
        case '*': {
            if (i + 4 >= out.size()) return "bit-image head cut off" + where;
            if (out[i + 2] != 0) return "bit-image mode " + detail::hex(static_cast<unsigned char>(out[i + 2])) + where;
            const size_t n = static_cast<unsigned char>(out[i + 3]) + 256u * static_cast<unsigned char>(out[i + 4]);
            if (n == 0) return "empty bit-image line" + where;
            const size_t end = i + 5 + n;
            if (end + 2 > out.size()) return "bit-image line of " + std::to_string(n) + " bytes cut off" + where;
            if (!detail::startsAt(out, end, "\r\n"))
                return "bit-image line of " + std::to_string(n) + " bytes not ended by CR LF" + where;
            i = end + 1;
            break;
        }
        default: return "unknown escape ESC " + detail::hex(static_cast<unsigned char>(cmd)) + where;
        }
    }
    return {};
}

// Every picture in the printer bytes, in order; error tells what broke a picture's framing.
struct Pictures {
    std::vector<Picture> pictures;
    std::string error;
};

inline Pictures Decode(const pc::Bytes& out) {
    Pictures r;
    const pc::Bytes open = "\x1b" "A\x08\r\n", close = "\x1b@\r\n";
    for (size_t at = out.find(open); at != pc::Bytes::npos; at = out.find(open, at)) {
        Picture p;
        p.at = at;
        size_t i = at + open.size();
        for (;;) {
            const std::string where =
                " in picture " + std::to_string(r.pictures.size() + 1) + " at byte " + std::to_string(i);
            if (detail::startsAt(out, i, close)) {
                i += close.size();
                break;
            }
            if (detail::startsAt(out, i, "\r\n")) {
                p.lines.emplace_back();
                i += 2;
                continue;
            }
            if (!detail::startsAt(out, i, pc::Bytes("\x1b*\0", 3)) || i + 5 > out.size()) {
                r.error = i >= out.size() ? "picture not closed" + where : "not a bit-image line" + where;
                return r;
            }
            const size_t n = static_cast<unsigned char>(out[i + 3]) + 256u * static_cast<unsigned char>(out[i + 4]);
            if (i + 5 + n + 2 > out.size() || !detail::startsAt(out, i + 5 + n, "\r\n")) {
                r.error = "bit-image line of " + std::to_string(n) + " bytes not ended by CR LF" + where;
                return r;
            }
            p.lines.push_back(out.substr(i + 5, n));
            i += 5 + n + 2;
        }
        r.pictures.push_back(std::move(p));
        at = i;
    }
    return r;
}

// The page as a program draws it for its printout: graphics mode `mode`, cleared, then draw.
inline hl::Screen DrawnPage(int mode, const std::function<void()>& draw) {
    pc::screenMode(mode);
    pc::cls();
    draw();
    return hl::screen();
}

// What the printer gets for 8 dots of a page: the dots in the bit order of the pins, and a byte
// that would read as CR sent as 0, so that it cannot end the line.
inline uint8_t PrintedByte(const hl::Screen& page, int c, int y) {
    uint8_t b = 0;
    for (int k = 0; k < 8; ++k)
        if (page.dot(8 * c + k, y)) b = static_cast<uint8_t>(b | (1 << k));
    return b == 0x0D ? 0 : b;
}

// The printed pictures are the pages, dot for dot, one picture a page in order, each framed
// whole, with no line longer than its last dot and none longer than the page.
inline testing::AssertionResult PrintsPages(const pc::Bytes& out, const std::vector<hl::Screen>& pages) {
    if (std::string e = SequenceError(out); !e.empty()) return testing::AssertionFailure() << e;
    const Pictures d = Decode(out);
    if (!d.error.empty()) return testing::AssertionFailure() << d.error;
    if (d.pictures.size() != pages.size())
        return testing::AssertionFailure()
               << d.pictures.size() << " pictures printed, " << pages.size() << " pages drawn";
    for (size_t n = 0; n < pages.size(); ++n) {
        const Picture& pic = d.pictures[n];
        const hl::Screen& page = pages[n];
        const std::string which = "picture " + std::to_string(n + 1) + ": ";
        if (page.width == 0) return testing::AssertionFailure() << which << "the page is in text mode";
        if (pic.columns() != page.width / 8)
            return testing::AssertionFailure()
                   << which << pic.columns() << " lines for a page of " << page.width / 8 << " byte columns";
        long differ = 0;
        std::string first;
        for (int c = 0; c < pic.columns(); ++c) {
            const pc::Bytes& l = pic.lines[static_cast<size_t>(pic.columns() - 1 - c)];
            if (static_cast<int>(l.size()) > page.height)
                return testing::AssertionFailure() << which << "byte column " << c << " has " << l.size() << " rows";
            if (!l.empty() && l.back() == 0)
                return testing::AssertionFailure() << which << "byte column " << c << " runs on past its last dot";
            for (int y = 0; y < page.height; ++y) {
                const uint8_t want = PrintedByte(page, c, y), got = pic.byteAt(c, y);
                if (want == got) continue;
                for (int k = 0; k < 8; ++k)
                    if (((want ^ got) >> k) & 1) {
                        ++differ;
                        if (first.empty())
                            first = "(" + std::to_string(8 * c + k) + ", " + std::to_string(y) + ") " +
                                    (((got >> k) & 1) ? "printed, not drawn" : "drawn, not printed");
                    }
            }
        }
        if (differ)
            return testing::AssertionFailure() << which << differ << " dots differ from the page, first " << first;
    }
    return testing::AssertionSuccess();
}

}  // namespace bitimage
