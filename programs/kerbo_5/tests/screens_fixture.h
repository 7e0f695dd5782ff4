// Runs of the transition cut's screens and printouts on the headless machine.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "headless.h"
#include "kerbo_5/tests/transition_fixture.h"
#include "shared.h"

namespace transition_test {

namespace hl = pc::headless;

// The presets (or e) computed on a fresh machine, with the order data of a filled form.
inline kerbo_5::Kerbo5 ComputedOnMachine(const Entered& e = {}, bool mono = false) {
    hl::reset(mono);
    hl::setDataFolder(KORVELIN_BIN_DIR);
    kerbo_5::Kerbo5 p = Mean(e);
    hl::run([&] { InitDisplay(p.Menu.Display); });
    p.Menu.FormFeed = 12;
    p.Order.OrderNo = "A-17";
    p.Order.Material = "St 37";
    p.Order.Thickness = pc::numText(e.s);
    p.Order.Quantity = "3";
    kerbo_5::ComputeDevelopment(p);
    return p;
}

// Runs f on the machine as it is, with more keys; returns the index of its first key wait.
inline size_t Then(const pc::Bytes& keys, const std::function<void()>& f) {
    const size_t first = hl::waits().size();
    hl::keys(keys);
    hl::run(f);
    return first;
}

inline const hl::Screen& At(size_t k) { return hl::waits().at(k); }

// The screen shows the text (UTF-8 here) at row, column.
inline ::testing::AssertionResult Shows(const hl::Screen& s, int row, int col, const std::string& utf8) {
    const pc::Bytes t = pc::cp(utf8), there = s.text(row, col, static_cast<int>(t.size()));
    if (there == t) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row << ": \"" << pc::utf8(there) << "\"";
}

// The rows of a screen between first and last whose text at col begins with prefix (UTF-8).
inline std::vector<int> RowsWith(const hl::Screen& s, int col, const std::string& prefix, int first = 1, int last = 25) {
    std::vector<int> rows;
    const pc::Bytes t = pc::cp(prefix);
    for (int r = first; r <= last; ++r)
        if (s.text(r, col, static_cast<int>(t.size())) == t) rows.push_back(r);
    return rows;
}

// The printer's output cut at CR LF, the reset at its start left out.
inline std::vector<pc::Bytes> PrinterLines() {
    std::vector<pc::Bytes> lines;
    const pc::Bytes& out = hl::printer();
    size_t at = 0;
    for (size_t end = out.find("\r\n"); end != pc::Bytes::npos; at = end + 2, end = out.find("\r\n", at))
        lines.push_back(out.substr(at, end - at));
    if (at < out.size()) lines.push_back(out.substr(at));
    if (!lines.empty() && lines[0].substr(0, 2) == "\x1b@") lines[0] = lines[0].substr(2);
    return lines;
}

}  // namespace transition_test
