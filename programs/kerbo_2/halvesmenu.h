// The menu of the programs that develop in two halves: the model's six choices one row lower,
// with the result printout on 4 and the pictures on 5; and what their computation shows.
#pragma once

#include <cstdint>
#include <functional>

#include "kerbo_1/ground/programbody.h"
#include "kerbo_2/development.h"
#include "pc.h"

namespace kerbo_2 {

// The first title line most of them share.
pc::Bytes HalvesTitle1();

// The entries and the places of the menu into Body; titles, pi and hooks stay the program's.
void UseHalvesMenu(ground::ProgramBody& Body);

// The computation of choice 1: the wait screen, then Compute; then what it had to tell (Told,
// also when it raised a run-time error), and the message of a development that does not close
// or the end of the program on curves of T divisions that cannot be halved. True when the
// results may be viewed.
bool ComputeHalves(const std::function<DevelopmentOutcome()>& Compute, const ComputationNotes& Told, int16_t T);

// The wait screen of a computation.
void ShowWaitScreen();
// The notes at the cursor, in the order the computation met them.
void TellNotes(const ComputationNotes& Told);
// The message of a branch that gives no closed development, then a key.
void ShowNoDevelopment();
// Curves of N divisions that cannot be halved: the message at the cursor, and the program ends.
[[noreturn]] void StopOnUnevenHalves(int16_t N);

}  // namespace kerbo_2
