// Runs of the whole transition cut program on the headless machine.
#pragma once

#include <string>

#include "kerbo_5/kerbo_5.h"
#include "kerbo_5/tests/screens_fixture.h"
#include "keyscript.h"

namespace transition_test {

using keyscript::Times;
inline const pc::Bytes Enter = pc::key::Enter, Up = pc::key::Up, End = pc::key::End, Home = pc::key::Home;

// Through all ten system-data fields, and through the order-data form (material number 0).
inline const pc::Bytes ThroughSystemData = Times(10, Enter);
inline const pc::Bytes ThroughOrderData = Times(4, Enter);
// A computation on the presets from the menu, as the first one after the start.
inline const pc::Bytes PresetsComputed = "1" + ThroughSystemData + ThroughOrderData + "H";

// The program on a fresh machine with the given keys; it runs until they are used up.
inline hl::Result RunProgram(kerbo_5::Program& p, const pc::Bytes& keys, bool mono = false) {
    p = kerbo_5::Program{};
    return kit::RunFresh(keys, mono, [&] {
        hl::setProgramFolder(KORVELIN_BIN_DIR);
        kerbo_5::MainMenu(p);
    });
}

// The keys that replace a field's text with typed.
inline pc::Bytes Typed(const std::string& typed) { return Home + typed + Enter; }

}  // namespace transition_test
