// Helpers of the shared library's tests.
#pragma once

#include <gtest/gtest.h>

#include "headless.h"
#include "shared.h"

namespace hl = pc::headless;

// A freshly started program on a fresh machine.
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
