#include "kerbo_5/placement.h"

#include <cmath>

#include "kerbo_2/halfresults.h"

namespace kerbo_5 {

namespace {

const ground::FormField Fields[TurnFieldCount] = {
    {9, 39, 5, "Drehung um die Y-Achse (PHI1) :  ..... Grad", ""},
    {10, 39, 5, "Drehung um die Z-Achse (PSI1) :  ..... Grad", ""},
    {14, 39, 5, "Drehung um die Y-Achse (PHI2) :  ..... Grad", ""},
    {15, 39, 5, "Drehung um die Z-Achse (PSI2) :  ..... Grad", ""},
};

float& Turn(Turns& t, int f) {
    float* const turn[TurnFieldCount] = {&t.PHI1, &t.PSI1, &t.PHI2, &t.PSI2};
    return *turn[f];
}

}  // namespace

Turns ListedTurns(const Turns& Radians, float PI) {
    const auto degrees = [&](float radians) { return kerbo_2::ListedDegrees(radians, PI); };
    return {-degrees(Radians.PHI1), degrees(Radians.PSI1), -degrees(Radians.PHI2), degrees(Radians.PSI2)};
}

ground::FormPage TurnsPage(const pc::Bytes& Title, std::span<const ground::FormText> Texts, Turns& Degrees) {
    ground::FormPage page{Title, Texts, Fields, true};
    page.Store = [&Degrees](int f, float v) { Turn(Degrees, f) = v; };
    page.Refused = [&Degrees](int f, int&) { return std::fabs(Turn(Degrees, f)) > 40; };
    return page;
}

}  // namespace kerbo_5
