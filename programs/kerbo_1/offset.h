// The offset check of the round branch forms, also used by the program with the shoe.
#pragma once

namespace kerbo_1 {

// The branch's offset |VS| beyond (D1 - D2) / 2, the most a round branch may stand off the main
// pipe's axis. A VS typed as exactly that limit passes, although the limit may come out a little
// below it from the rounding of the typed values.
bool OffsetBeyondLimit(float VS, float D1, float D2);

}  // namespace kerbo_1
