/*
 * Writes a half's number into a starred title on row 2 and underlines it on row 3.
 */
#include "kerbo_2/segment_header.h"

#include "kerbo_1/ground/frames.h"
#include "pc.h"

namespace kerbo_2 {

void ShowSegmentHeader(int16_t N) {
    pc::locate(2, 17);
    pc::printLine("**********   ABWICKLUNGS-SEGMENT " + pc::numItem(N) + "  **********");
    pc::printAt(3, 3, pc::Bytes(75, '_'));
}

}  // namespace kerbo_2
