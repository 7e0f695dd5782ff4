#include <algorithm>
#include <cmath>

#include "frames.h"
#include "kerbo_2.h"
#include "orderform.h"

namespace kerbo_2 {

namespace {

enum Field { FD1, FDZ, FLS, FVS, FBETA, FALPHA, FT, FieldCount };

struct FieldPlace {
    int16_t row, width;
    const char* label;
    const char* preset;
    int messageCol, messageBlanks;  // blanked on every way out of the field (0: nothing)
};

const FieldPlace Fields[FieldCount] = {
    {5, 6, "Durchmesser (außen)    D1 : ......  mm", " 410", 48, 25},
    {6, 6, "Durchmesser (außen)    DZ : ......  mm", " 222", 0, 0},
    {7, 6, "Stutzenlänge           LS : ......  mm", " 500", 48, 30},
    {8, 6, "Versatz                VS : ......  mm", " 0", 48, 30},
    {10, 5, "Kegelwinkel            ß  : ......  Grad", " 10", 0, 0},
    {11, 6, "Neigungswinkel         α  : ......  Grad", " 80", 0, 0},
    {12, 2, "Teilung  (8,12,..,96)  T  : ..", " 24", 43, 37},
};

const char* const LsTooSmall = "*** Fehler *** (LS zu klein)";

void Message(Field f, const char* text) { pc::printAt(Fields[f].row, Fields[f].messageCol, pc::cp(text)); }

// Checks the field just left with Down or Enter; a refused value reopens `reopen`.
bool Refused(const Program& p, Field f, Field& reopen) {
    reopen = f;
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
        if (std::fabs(p.ALPHA) < 20 || std::fabs(p.ALPHA) > 160) return true;
        const float a = p.ALPHA * p.PI / 180;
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

void Store(Program& p, Field f, float value) {
    switch (f) {
    case FD1: p.D1 = value, p.D2 = value; break;
    case FDZ: p.DZ = value; break;
    case FLS: p.LS = value; break;
    case FVS: p.VS = value; break;
    case FBETA: p.BETA = value; break;
    case FALPHA: p.ALPHA = value; break;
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
    const float s = pc::numValue(p.Thickness);
    p.DZ -= s;
    p.D1 -= s;
    p.D2 -= s;
}

}  // namespace

void EnterSystemData(Program& p) {
    p.InputState = "0";
    for (int f = 0; f < FieldCount; ++f) p.FieldText[f] = Fields[f].preset;
    p.Thickness = " 2";

    for (;;) {
        ShowTitleBox(pc::cp("++++++++++ EINGABE DER SYSTEMDATEN ++++++++++"));
        for (int f = 0; f < FieldCount; ++f) {
            pc::locate(Fields[f].row, 7);
            pc::printLine(pc::cp(Fields[f].label));
        }
        for (int f = 0; f < FieldCount; ++f) pc::printAt(Fields[f].row, 34, p.FieldText[f]);

        Field f = FD1;
        if (p.BackToLastField == 44) {
            p.BackToLastField = 0;
            f = FT;
        }
        while (f < FieldCount) {
            float value = 0;
            p.Nav = 2;
            EditField(" ", Fields[f].width, p.FieldText[f], value, Fields[f].row, 34, NumericField, p.Nav);
            Store(p, f, value);
            if (Fields[f].messageBlanks > 0)
                pc::printAt(Fields[f].row, Fields[f].messageCol, Bytes(static_cast<size_t>(Fields[f].messageBlanks), ' '));
            Field reopen = f;
            if (p.Nav == 3 && Refused(p, f, reopen)) {
                f = reopen;
                continue;
            }
            if (p.Nav <= 0 || p.Nav >= 25) {
                p.InputState = "77";
                Derive(p);
                return;
            }
            if (p.Nav == 1) f = f == FD1 ? FD1 : static_cast<Field>(f - 1);
            else if (p.Nav > 2) f = static_cast<Field>(f + 1);
        }

        // the order data, again after every K
        for (;;) {
            EnterOrderData(p.OrderNo, p.Material, p.Thickness, p.Quantity, p.Nav, p.NrText, std::min(p.D1, p.DZ));
            if (p.Nav == 1) break;
            pc::printAt(25, 4, "(K)orrigieren, (H)auptmenue [ K/H ] :");
            Bytes key;
            while (key != "K" && key != "k" && key != "H" && key != "h") key = pc::inkey();
            pc::printAt(25, 42, key);
            if (key == "H" || key == "h") {
                Derive(p);
                return;
            }
        }
        p.BackToLastField = 44;
    }
}

}  // namespace kerbo_2
