// Text over the graphics page.
#include "machine.h"

namespace pc::detail {

void drawGlyph(int, int, unsigned char) {}

}  // namespace pc::detail
