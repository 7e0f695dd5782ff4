// Runs of the transition cut's screens and printouts on the headless machine.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "headless.h"
#include "kerbo_5/tests/transition_fixture.h"
#include "shared.h"
#include "testing.h"

namespace transition_test {

namespace hl = pc::headless;
using kit::At;
using kit::LinesAfterReset;
using kit::Shows;
using kit::Then;

// The presets (or e) computed on a fresh machine, with the order data of a filled form.
inline kerbo_5::Program ComputedOnMachine(const Entered& e = {}, bool mono = false) {
    freshStart(mono);
    hl::setDataFolder(KORVELIN_BIN_DIR);
    kerbo_5::Program p = Mean(e);
    hl::run([&] { InitDisplay(p.Display); });
    p.OrderNo = "A-17";
    p.Material = "St 37";
    p.Thickness = pc::numText(e.s);
    p.Quantity = "3";
    kerbo_5::ComputeDevelopment(p);
    return p;
}

// The rows of a screen between first and last whose text at col begins with prefix (UTF-8).
inline std::vector<int> RowsWith(const hl::Screen& s, int col, const std::string& prefix, int first = 1,
                                 int last = 25) {
    std::vector<int> rows;
    const pc::Bytes t = pc::cp(prefix);
    for (int r = first; r <= last; ++r)
        if (s.text(r, col, static_cast<int>(t.size())) == t) rows.push_back(r);
    return rows;
}

}  // namespace transition_test
