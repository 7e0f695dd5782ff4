/*
 * Shows a framed prompt to switch the printer on and polls the keyboard until a key comes, which
 * is then dropped.
 */
#include "frames.h"
#include "pc.h"
#include "segment_header.h"

namespace kerbo_2 {

void WaitForPrinter() {
    pc::cls();
    DrawHalfBlockFrame();
    pc::printAt(12, 22, " **** Drucker einschalten ****");
    while (pc::inkey().empty()) {
    }
    pc::cls();
}

}  // namespace kerbo_2
