#include "kerbo_1/ground/frames.h"

using pc::Bytes;

namespace ground {

void DrawHalfBlockFrame() {
    pc::printAt(1, 2, Bytes(76, '\xdf'));
    pc::printAt(24, 2, Bytes(76, '\xdc'));
    for (int r = 1; r <= 24; ++r) pc::printAt(r, 2, "\xde");
    for (int r = 1; r <= 24; ++r) pc::printAt(r, 78, "\xdd");
}

void ShowTitleBox(const Bytes& Title) {
    pc::cls();
    pc::printAt(1, 1, "\xda" + Bytes(78, '\xc4') + "\xbf");
    pc::printAt(2, 1, "\xb3");
    pc::printAt(2, 80, "\xb3");
    pc::printAt(3, 1, "\xc3" + Bytes(78, '\xc4') + "\xb4");
    pc::printAt(2, pc::cint((80.0 - static_cast<double>(Title.size())) / 2), Title);
    for (int r = 4; r <= 23; ++r) {
        pc::printAt(r, 1, "\xb3");
        pc::printAt(r, 80, "\xb3");
    }
    // the last row is printed without a line end so that the screen does not scroll
    pc::printAt(24, 1, "\xc0" + Bytes(78, '\xc4') + "\xd9");
}

}  // namespace ground
