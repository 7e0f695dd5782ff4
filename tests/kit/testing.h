// The library's part of the test kit: a freshly started program on a fresh machine, and a run of
// one from its start. What the machine gives the tests is in kit.h.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "headless.h"
#include "kit.h"
#include "shared.h"
#include "tempfolder.h"

namespace hl = pc::headless;

// A freshly started program on a fresh machine: the library's error handler not installed, its
// shared block cleared.
inline void freshStart(bool mono = false) {
    hl::reset(mono);
    RemoveLibraryHandler();
    ClearSharedBlock();
}

// The error number of a run-time error escaping from f, 0 when none does.
template <class F>
int runErrorOf(F f) {
    try {
        f();
    } catch (const pc::RunError& e) {
        return e.number;
    }
    return 0;
}

namespace kit {

// A freshly started program running Body on the given keys; the material list from the build.
inline hl::Result RunFresh(const pc::Bytes& keys, bool mono, const std::function<void()>& Body) {
    freshStart(mono);
    hl::setDataFolder(KORVELIN_BIN_DIR);
    hl::keys(keys);
    return hl::run(Body);
}

// The same with no program files beside it, so that starting one fails.
inline hl::Result RunWithoutPrograms(const pc::Bytes& keys, const std::function<void()>& Body) {
    TempFolder empty;
    freshStart();
    hl::setDataFolder(KORVELIN_BIN_DIR);
    hl::setProgramFolder(empty.str());
    hl::keys(keys);
    return hl::run(Body);
}

}  // namespace kit
