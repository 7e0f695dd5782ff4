// Building key scripts for the headless runs.
#pragma once

#include "pc.h"

namespace keyscript {

// The keys k, n times over.
inline pc::Bytes Times(int n, const pc::Bytes& k) {
    pc::Bytes s;
    for (int i = 0; i < n; ++i) s += k;
    return s;
}

}  // namespace keyscript
