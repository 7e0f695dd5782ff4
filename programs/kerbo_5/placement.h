// The two cross-sections of a transition placed in space, each turned about the y axis and then
// the z axis: the page of the system-data form that takes the turns, and the turns in radians.
#pragma once

#include <array>
#include <span>

#include "kerbo_1/ground/fieldwalk.h"
#include "pc.h"

namespace kerbo_5 {

// The turns in the order of the page's fields: cross-section 1 about y and z, then
// cross-section 2.
struct Turns {
    float PHI1 = 0, PSI1 = 0, PHI2 = 0, PSI2 = 0;
};

// The turns as typed, in degrees, and as the computation turns by them: in radians, the turns
// about y the other way round.
struct Placement {
    Turns Degrees;
    Turns Radians;
};

inline constexpr int TurnFieldCount = 4;

// Radians from Degrees in single precision with the program's pi, as the listings take them
// back. Inline, so that a computation links nothing of the form for it.
inline void TurnToRadians(Placement& Turn, float PI) {
    const Turns& d = Turn.Degrees;
    Turn.Radians = {-d.PHI1 * PI / 180, d.PSI1 * PI / 180, -d.PHI2 * PI / 180, d.PSI2 * PI / 180};
}

// The turns listed back in degrees, signs as typed: from the single-precision radians, divided
// by pi first, so that a turn typed with three places is listed rounded as the listings always
// rounded it (another order or double precision rounds some the other way).
Turns ListedTurns(const Turns& Radians, float PI);

// The page's texts: its heading and the names of the two cross-sections above their turns.
constexpr std::array<ground::FormText, 3> TurnTexts(const char* Heading, const char* Section1, const char* Section2) {
    return {{{5, 4, Heading}, {7, 4, Section1}, {12, 4, Section2}}};
}

// The page of the four turns, with Up out of its first field back to the page before. The texts
// keep what was last typed (no presets); a turn beyond 40 degrees either way is refused without
// a message. Degrees and Texts must outlive the page.
ground::FormPage TurnsPage(const pc::Bytes& Title, std::span<const ground::FormText> Texts, Turns& Degrees);

}  // namespace kerbo_5
