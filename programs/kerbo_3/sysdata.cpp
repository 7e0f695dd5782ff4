#include <algorithm>
#include <cmath>

#include "kerbo_3.h"
#include "sysform.h"

namespace kerbo_3 {

namespace {

enum Field { FDK1, FDK2, FH, FYH, FDZ, FLS, FVS, FBETA, FALPHA, FT, FieldCount };

const kerbo_2::FormField Fields[FieldCount] = {
    {5, 6, "Durchmesser (außen)   DK1 : ......  mm", " 400", 48, 25},
    {6, 6, "Durchmesser (außen)   DK2 : ......  mm", " 300", 0, 0},
    {7, 6, "Höhe                   H  : ......  mm", " 700", 0, 0},
    {8, 6, "Maß                    YH : ......  mm", " 327", 0, 0},
    {10, 6, "Durchmesser (außen)    DZ : ......  mm", " 212", 0, 0},
    {11, 6, "Stutzenlänge           LS : ......  mm", " 500", 48, 30},
    {12, 6, "Versatz                VS : ......  mm", " 0", 48, 30},
    {13, 5, "Kegelwinkel            ß  : ......  Grad", " 4", 0, 0},
    {14, 6, "Neigungswinkel         α  : ......  Grad", " 75", 0, 0},
    {15, 2, "Teilung  (8,12,..,96)  T  : ..", " 24", 43, 37},
};

const char* const LsTooSmall = "*** Fehler *** (LS zu klein)";

void Message(int row, int col, const char* text) { pc::printAt(row, col, pc::cp(text)); }

// Checks the field just left with Down or Enter; a refused value reopens `reopen`. The tests
// against LS take the top diameter, the offset test the foot diameter.
bool Refused(const Program& p, int f, int& reopen) {
    switch (f) {
    case FDK1:
        if (p.DK1 <= 0) return Message(5, 48, "*** Fehler *** "), true;
        return false;
    case FDK2: return p.DK2 >= p.DK1 || p.DK2 <= 0;
    case FH: return p.H <= 0;
    case FDZ: return p.DZ <= 0;
    case FLS:
        if (p.DK2 / 2 >= p.LS) return Message(11, 48, LsTooSmall), true;
        return false;
    case FVS: return std::fabs(p.VS) > p.DK1 / 2;
    case FBETA: return std::fabs(p.BETA) > 80;
    case FALPHA: {
        if (std::fabs(p.ALPHA) < 20 || std::fabs(p.ALPHA) > 160) return true;
        const float a = p.ALPHA * p.PI / 180;
        if (pc::fdiv(p.DK2, std::sin(a) * 2) + std::cos(a) * p.DZ / 2 > p.LS) {
            // beside the inclination; nothing blanks it until the screen is cleared
            Message(14, 48, LsTooSmall);
            reopen = FLS;
            return true;
        }
        return false;
    }
    case FT:
        if (p.T % 4 != 0 || p.T < 8 || p.T > 96) return Message(15, 43, "*** Fehler *** (Teilung 8,12,..,96)"), true;
        return false;
    default: return false;
    }
}

void Store(Program& p, int f, float value) {
    switch (f) {
    case FDK1: p.DK1 = value; break;
    case FDK2: p.DK2 = value; break;
    case FH: p.H = value; break;
    case FYH: p.YH = value; break;
    case FDZ: p.DZ = value; break;
    case FLS: p.LS = value; break;
    case FVS: p.VS = value; break;
    case FBETA: p.BETA = value; break;
    case FALPHA: p.ALPHA = value; break;
    case FT: p.T = pc::cint(pc::intPart(value)); break;
    default: break;
    }
}

// The small end's centre and the mean diameters, also when the form was left with End. H and YH
// stay as entered.
void Derive(Program& p) {
    p.Xc = std::sin(p.ALPHA * p.PI / 180) * p.LS;
    p.Yc = std::cos(p.ALPHA * p.PI / 180) * p.LS + p.YH;
    p.Zc = p.VS;
    const float s = pc::numValue(p.Thickness);
    p.DZ -= s;
    p.DK1 -= s;
    p.DK2 -= s;
}

}  // namespace

void EnterSystemData(Program& p) {
    // after the order data were left upwards the form goes on at LS, not at its last field
    const kerbo_2::SystemForm form{Fields,
                                   FieldCount,
                                   FLS,
                                   [&](int f, float value) { Store(p, f, value); },
                                   [&](int f, int& reopen) { return Refused(p, f, reopen); },
                                   [&] { return std::min({p.DK1, p.DK2, p.DZ}); },
                                   [&] { Derive(p); }};
    kerbo_2::RunSystemForm(form, p.FieldText, p.InputState, p.OrderNo, p.Material, p.Thickness, p.Quantity,
                           p.BackToLastField, p.Nav, p.NrText);
}

}  // namespace kerbo_3
