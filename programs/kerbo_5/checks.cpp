/*
 * Validates one system input at a time, returning a Refusal that carries a message and a field,
 * and reduces the dimensions by the sheet thickness.
 */
#include "kerbo_5/checks.h"

#include <algorithm>
#include <cmath>

namespace kerbo_5 {

Refusal CheckSystemField(const Program& p, int16_t f) {
    auto refuse = [f](const char* message = nullptr) { return Refusal{true, message, f}; };
    switch (f) {
    case FieldLS: return p.LS <= 0 ? refuse("*** Fehler *** (LS <= 0)") : Refusal{};
    case FieldA: return p.A <= 0 ? refuse("*** Fehler *** (A <= 0)") : Refusal{};
    case FieldB: return p.B <= 0 ? refuse("*** Fehler *** (B <= 0)") : Refusal{};
    case FieldD2: return p.D2 <= 0 ? refuse() : Refusal{};
    case FieldT: {
        const bool fits = std::fmod(p.T, 4.0f) == 0 && p.T >= 8 && p.T <= 48;
        return fits ? Refusal{} : refuse("*** Fehler *** (Teilung 8,12,..,48)");
    }
    case FieldD1: return p.D1 <= 0 || p.B > p.D1 ? refuse("  ** Fehler ** (B > D2)") : Refusal{};
    case FieldAlpha: {
        if (std::fabs(p.ALPHA) > p.PI / 4) return refuse();
        // the socket's lowest edge must stand above the main pipe, whichever way the branch leans
        if (std::cos(p.ALPHA) * p.LS - std::fabs(std::sin(p.ALPHA)) * p.D2 / 2 <= p.D1 / 2)
            return Refusal{true, "  ** Fehler ** (LS < D2/2)", FieldD1};
        return {};
    }
    case FieldHU: return p.HU <= 0 || p.HU > p.A ? refuse() : Refusal{};
    case FieldHO: return p.HO <= 0 || p.HO > p.A - p.HU ? refuse() : Refusal{};
    case FieldVS: return p.B / 2 + std::fabs(p.VS) > p.D1 / 2 ? refuse("  ** Fehler ** (B/2+VS)>D2/2") : Refusal{};
    default: return {};
    }
}

// The smallest thickness that brings a dimension to zero in TakeOffThickness; HU and HO lose only
// half of it, hence the factor 2.
float ThicknessLimit(const Program& p) { return std::min({p.A, p.B, p.D2, 2 * p.HU, 2 * p.HO}); }

// Each call subtracts again, so call it once per input. HU + HO shrinks by s just as A does, which
// keeps their sum within A.
void TakeOffThickness(Program& p, double s) {
    p.D2 = static_cast<float>(p.D2 - s);
    p.A = static_cast<float>(p.A - s);
    p.B = static_cast<float>(p.B - s);
    p.HU = static_cast<float>(p.HU - s / 2);
    p.HO = static_cast<float>(p.HO - s / 2);
    p.R2 = p.D2 / 2;
    p.R1 = p.D1 / 2;
}

}  // namespace kerbo_5
