// A fresh program on the headless machine, the keys of its forms, and reading its screens.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "headless.h"
#include "spitzo/spitzo.h"
#include "testing.h"

namespace spitzo::test {

namespace hl = pc::headless;
using keyscript::Times;
using pc::Bytes;

inline const Bytes Enter = pc::key::Enter, Up = pc::key::Up, End = pc::key::End, Home = pc::key::Home;

using keyscript::Enters;
using kit::At;
using kit::Shows;
// A field's text typed anew and left with Enter.
inline Bytes Retype(const std::string& text) { return Home + text + Enter; }

// The order data through with Enter, then H.
inline const Bytes OrderThrough = Enters(4) + "H";
// Choice 1 with every field as it stands.
inline const Bytes NewWithPresets = "1" + Enters(6) + Enters(4) + OrderThrough;

// Choice 1 with every field typed anew: XP, YP, ZP, D1, D2, T, then PHI1, PSI1, PHI2, PSI2, then
// the order number; the other order data as they stand.
inline Bytes NewInput(std::initializer_list<const char*> page1, std::initializer_list<const char*> page2,
                      const char* orderNo = "4711") {
    Bytes k = "1";
    for (const char* t : page1) k += Retype(t);
    for (const char* t : page2) k += Retype(t);
    return k + Retype(orderNo) + Enters(3) + "H";
}

struct Run {
    std::unique_ptr<Program> p = std::make_unique<Program>();
    hl::Result result;
};

// The program from its start on the keys.
inline Run RunProgram(const Bytes& keys, bool mono = false) {
    Run r;
    r.result = kit::RunFresh(keys, mono, [&] { MainMenu(*r.p); });
    return r;
}

// More keys for the program as it stands; returns the index of the first key read.
inline size_t More(Program& p, const Bytes& keys) {
    return kit::Then(keys, [&] { MainMenu(p); });
}

inline bool ShowsMenu(const hl::Screen& s) {
    return Shows(s, 3, 15, "       konischen Rohrüberganges  (2teilig)") &&
           Shows(s, 21, 22, "Bitte wählen Sie (1/2/3/4/5/6) :");
}

}  // namespace spitzo::test
