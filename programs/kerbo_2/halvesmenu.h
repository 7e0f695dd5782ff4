// The menu of the programs that develop in two halves: the model's six choices one row lower,
// with the result printout on 4 and the pictures on 5.
#pragma once

#include "kerbo_1/ground/programbody.h"
#include "pc.h"

namespace kerbo_2 {

// The first title line most of them share.
pc::Bytes HalvesTitle1();

// The entries and the places of the menu into Body; titles, pi and hooks stay the program's.
void UseHalvesMenu(ground::ProgramBody& Body);

}  // namespace kerbo_2
