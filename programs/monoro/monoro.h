// The graphics driver starter, run once before the menu.
#pragma once

#include <cstdint>

#include "pc.h"

namespace monoro {

struct Program {
    uint16_t EquipmentWord = 0;
};

bool MonochromeDisplay(uint16_t equipmentWord);
void StartDriver(Program& p);

}  // namespace monoro
