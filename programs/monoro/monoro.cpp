#include "monoro/monoro.h"

namespace monoro {

// Bits 4 and 5 of the equipment word both set: initial video mode 80 x 25 monochrome.
bool MonochromeDisplay(uint16_t equipmentWord) { return (equipmentWord & 0x30) == 0x30; }

void StartDriver(Program& p) {
    p.EquipmentWord = pc::equipmentWord();
    if (!MonochromeDisplay(p.EquipmentWord)) return;
    p = Program{};
    // The 720 x 348 page of this machine is drawn by the machine itself; no resident driver
    // has to be loaded, so there is nothing to start in place of this program.
}

}  // namespace monoro
