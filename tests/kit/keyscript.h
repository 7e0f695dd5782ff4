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

// Enter n times: fields taken as they stand.
inline pc::Bytes Enters(int n) { return Times(n, pc::key::Enter); }

}  // namespace keyscript
