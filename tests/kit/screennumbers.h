// The whole numbers a picture's labels leave on the text cells of a screen.
#pragma once

#include <map>
#include <sstream>
#include <string>

#include "headless.h"

namespace screennumbers {

// The numbers printed on rows from..to of a screen, with how often each stands there.
inline std::map<int, int> Numbers(const pc::headless::Screen& s, int from, int to) {
    std::map<int, int> seen;
    for (int r = from; r <= to; ++r) {
        std::istringstream in(s.row(r));
        std::string word;
        while (in >> word)
            if (word.find_first_not_of("0123456789") == std::string::npos) ++seen[std::stoi(word)];
    }
    return seen;
}

}  // namespace screennumbers
