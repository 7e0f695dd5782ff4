// The machine's part of the test kit: a routine run on the machine as it is, the screens it
// showed, what a screen shows, the printer's lines. What a fresh program run needs of the
// library is in testing.h.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless.h"
#include "keyscript.h"
#include "pc.h"

namespace kit {

namespace hl = pc::headless;
using keyscript::Enters;
using keyscript::Times;

// Runs one routine on the machine as it is, with more keys; returns the index of its first wait.
template <class F>
size_t Then(const pc::Bytes& keys, F f) {
    const size_t first = hl::waits().size();
    hl::keys(keys);
    hl::run(f);
    return first;
}

// The screen when key k was read: 0 is the first key.
inline const hl::Screen& At(size_t k) { return hl::waits().at(k); }

// The screen shows the text (UTF-8 here) at row, column.
inline ::testing::AssertionResult Shows(const hl::Screen& s, int row, int col, const std::string& utf8) {
    const pc::Bytes t = pc::cp(utf8), there = s.text(row, col, static_cast<int>(t.size()));
    if (there == t) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row << ": \"" << pc::utf8(there) << "\"";
}

// Bytes cut at every CR LF: what follows the last one is the last piece, empty when they end
// with CR LF.
inline std::vector<pc::Bytes> Lines(const pc::Bytes& out) {
    std::vector<pc::Bytes> lines;
    size_t at = 0;
    for (size_t end = out.find("\r\n"); end != pc::Bytes::npos; at = end + 2, end = out.find("\r\n", at))
        lines.push_back(out.substr(at, end - at));
    lines.push_back(out.substr(at));
    return lines;
}

// The printer's output cut at CR LF; a rest without one is the last line.
inline std::vector<pc::Bytes> PrinterLines() {
    std::vector<pc::Bytes> lines = Lines(hl::printer());
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

// The printer's lines, the reset at the start left out.
inline std::vector<pc::Bytes> LinesAfterReset() {
    std::vector<pc::Bytes> lines = PrinterLines();
    if (!lines.empty() && lines[0].substr(0, 2) == "\x1b@") lines[0] = lines[0].substr(2);
    return lines;
}

// A dot of the graphics page within one pixel of (x, y), the point rounded as the drawing rounds it.
inline bool DotNear(const hl::Screen& s, float x, float y) {
    const int cx = static_cast<int>(pc::roundHalfEven(x)), cy = static_cast<int>(pc::roundHalfEven(y));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (cx + dx >= 0 && cy + dy >= 0 && cx + dx < s.width && cy + dy < s.height && s.dot(cx + dx, cy + dy))
                return true;
    return false;
}

}  // namespace kit
