/*
 * Supplies the fields, checks and derived values of one system-data form and leaves the dialogue
 * to RunSystemForm. The callbacks share the caller's Program: Store writes a typed value there,
 * Refused judges it there, and Derive finally takes the thickness off the diameters. The checks
 * work on outside diameters, so they belong before Derive.
 */
#include <algorithm>
#include <cmath>

#include "kerbo_2.h"
#include "sysform.h"

namespace kerbo_2 {

namespace {

enum Field { FD1, FDZ, FLS, FVS, FBETA, FALPHA, FT, FieldCount };

// Indexed by Field, so the rows keep the enum's order. The blanks must cover the longest message:
// 35 characters for T, 37 blanked.
const FormField Fields[FieldCount] = {
    {5, 6, "Durchmesser (außen)    D1 : ......  mm", " 410", 48, 25},
    {6, 6, "Durchmesser (außen)    DZ : ......  mm", " 222", 0, 0},
    {7, 6, "Stutzenlänge           LS : ......  mm", " 500", 48, 30},
    {8, 6, "Versatz                VS : ......  mm", " 0", 48, 30},
    {10, 5, "Kegelwinkel            ß  : ......  Grad", " 10", 0, 0},
    {11, 6, "Neigungswinkel         α  : ......  Grad", " 80", 0, 0},
    {12, 2, "Teilung  (8,12,..,96)  T  : ..", " 24", 43, 37},
};

const char* const LsTooSmall = "*** Fehler *** (LS zu klein)";

void Message(int f, const char* text) { pc::printAt(Fields[f].row, Fields[f].messageCol, pc::cp(text)); }

// Checks the field just left with Down or Enter; a refused value reopens `reopen`.
bool Refused(const Program& p, int f, int& reopen) {
    switch (f) {
    case FD1:
        if (p.D1 <= 0) return Message(f, "*** Fehler *** "), true;
        return false;
    case FDZ: return p.DZ <= 0;
    case FLS:
        if (p.D1 / 2 >= p.LS) return Message(f, LsTooSmall), true;
        return false;
    case FVS: return std::fabs(p.VS) > p.D1 / 2;
    case FBETA: return std::fabs(p.BETA) > 80;
    case FALPHA: {
        // These bounds also keep the sine at least 0.34 in size, so the division below never meets
        // zero.
        if (std::fabs(p.ALPHA) < 20 || std::fabs(p.ALPHA) > 160) return true;
        const float a = p.ALPHA * p.PI / 180;
        // With the presets 208.2 + 19.3 = 227.4 is within LS = 500. A refusal reopens LS, the
        // length to be changed, and not the angle.
        if (pc::fdiv(p.D1, std::sin(a) * 2) + std::cos(a) * p.DZ / 2 > p.LS) {
            Message(FLS, LsTooSmall);
            reopen = FLS;
            return true;
        }
        return false;
    }
    case FT:
        if (p.T % 4 != 0 || p.T < 8 || p.T > 96) return Message(f, "*** Fehler *** (Teilung 8,12,..,96)"), true;
        return false;
    default: return false;
    }
}

void Store(Program& p, int f, float value) {
    switch (f) {
    case FD1: p.D1 = value, p.D2 = value; break;
    case FDZ: p.DZ = value; break;
    case FLS: p.LS = value; break;
    case FVS: p.VS = value; break;
    case FBETA: p.BETA = value; break;
    case FALPHA: p.ALPHA = value; break;
    // The fraction goes before the check: 24.7 is judged as 24.
    case FT: p.T = pc::cint(pc::intPart(value)); break;
    default: break;
    }
}

// The main body, the small end's centre and the mean diameters, also when the form was left with End.
void Derive(Program& p) {
    p.L = 10000;
    p.Xc = std::sin(p.ALPHA * p.PI / 180) * p.LS;
    p.Yc = p.L / 2 + std::cos(p.ALPHA * p.PI / 180) * p.LS;
    p.Zc = p.VS;
    // Subtracts in place, so a second run on the same values would take the thickness off twice;
    // 222 less 2 gives 220 once.
    const float s = pc::numValue(p.Thickness);
    p.DZ -= s;
    p.D1 -= s;
    p.D2 -= s;
}

}  // namespace

void EnterSystemData(Program& p) {
    const SystemForm form{Fields,
                          FieldCount,
                          FT,
                          [&](int f, float value) { Store(p, f, value); },
                          [&](int f, int& reopen) { return Refused(p, f, reopen); },
                          [&] { return std::min(p.D1, p.DZ); },
                          [&] { Derive(p); }};
    RunSystemForm(form, p.FieldText, p.InputState, p.OrderNo, p.Material, p.Thickness, p.Quantity, p.BackToLastField,
                  p.Nav, p.NrText);
}

}  // namespace kerbo_2
