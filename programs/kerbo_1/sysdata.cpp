/*
 * Runs the input form for the six numeric fields and then hands over to the order data. Each pass
 * of the inner loop edits one field, stores its value, wipes its old message and, on Nav 3, checks
 * it before moving on. Nav steers the form throughout, while FieldText keeps the typed texts so
 * that a correction round shows them again.
 */
#include <algorithm>
#include <cmath>

#include "kerbo_1/frames.h"
#include "kerbo_1/kerbo_1.h"
#include "kerbo_1/orderdata.h"
#include "kerbo_1/skeleton.h"

namespace kerbo_1 {

namespace {

// The order is the path of the cursor and the index into Fields and FieldText, so all three must
// agree.
enum Field { FD1, FD2, FLS, FVS, FALPHA, FT, FieldCount };

// messageBlanks must cover the longest message shown at messageCol, or remains of it stay on the
// screen: T wipes 37 places for a text of 35.
struct FieldPlace {
    int16_t row, width;
    const char* label;
    const char* preset;
    int messageCol, messageBlanks;
};

const FieldPlace Fields[FieldCount] = {
    {5, 6, "Außendurchmesser       D1 : ......  mm", " 300", 48, 25},
    {6, 6, "Außendurchmesser       D2 : ......  mm", " 300", 48, 25},
    {7, 6, "Stutzenlänge           LS : ......  mm", " 400", 48, 30},
    {8, 6, "Versatz                VS : ......  mm", " 0", 48, 30},
    {11, 6, "Neigung                α  : ......  Grad", " 40", 48, 31},
    {12, 2, "Teilung  (8,12,..,96)  T  : ..", " 24", 43, 37},
};

const char* const LsTooSmall = "*** Fehler *** (LS zu klein)";

void Message(Field f, const char* text) { pc::printAt(Fields[f].row, Fields[f].messageCol, pc::cp(text)); }

// Checks the field just left with Down or Enter; returns the field to go to when it fails.
bool Refused(Program& p, Field f, Field& reopen) {
    reopen = f;
    switch (f) {
    case FD1:
        if (p.D1 <= 0) return Message(f, "*** Fehler *** "), true;
        return false;
    case FD2:
        if (p.D2 > p.D1 || p.D2 <= 0) return Message(f, "*** Fehler *** "), true;
        return false;
    case FLS:
        if (p.LS <= 0) return Message(f, LsTooSmall), true;
        return false;
    case FVS:
        if (OffsetBeyondLimit(p.VS, p.D1, p.D2)) return Message(f, "*** Fehler *** "), true;
        return false;
    case FALPHA:
        // 70 degrees is 1.2217 and fails, 69 is 1.2043 and passes. The bound also keeps the cosine
        // divisor below well away from zero.
        if (std::fabs(p.ALPHA) > 1.22f) return true;  // silently
        // the branch must reach past the main pipe, whichever way it leans
        if (p.D1 / (2 * std::cos(p.ALPHA)) + p.D2 * std::fabs(std::tan(p.ALPHA)) / 2 > p.LS) {
            Message(FLS, LsTooSmall);
            // The cursor goes back to the length, not to the angle just typed: with both diameters
            // 300 and 40 degrees, 195.8 + 125.9 = 321.7 is needed, so LS 200 fails and 400 passes.
            reopen = FLS;
            return true;
        }
        return false;
    case FT:
        if (std::fmod(p.T, 4.0f) != 0 || p.T < 8 || p.T > 96)
            return Message(f, "*** Fehler *** (Teilung 8,12,..,96)"), true;
        return false;
    default:
        return false;
    }
}

void Store(Program& p, Field f, float value) {
    switch (f) {
    case FD1: p.D1 = value; break;
    case FD2: p.D2 = value; break;
    case FLS: p.LS = value; break;
    case FVS: p.VS = value; break;
    // Kept in radians; the angle check and the results listing rely on that.
    case FALPHA: p.ALPHA = p.PI * value / 180; break;
    case FT: p.T = pc::intPart(value); break;
    default: break;
    }
}

}  // namespace

void EnterSystemData(Program& p) {
    p.InputState = "0";
    for (int f = 0; f < FieldCount; ++f) p.FieldText[f] = Fields[f].preset;
    p.Thickness = " 1";
    p.OrderNo = "1234/89";
    p.Quantity = "1";
    SetTextMode();

    for (;;) {
        ShowTitleBox(pc::cp("++++++++++ EINGABE DER SYSTEMDATEN ++++++++++"));
        for (int f = 0; f < FieldCount; ++f) {
            pc::locate(Fields[f].row, 7);
            pc::printLine(pc::cp(Fields[f].label));
        }
        for (int f = 0; f < FieldCount; ++f) pc::printAt(Fields[f].row, 34, p.FieldText[f]);

        Field f = FD1;
        // Set when Up leaves the order data; cleared at once so that a later correction round
        // starts at D1.
        if (p.BackToLastField == 44) {
            p.BackToLastField = 0;
            f = FT;
        }
        while (f < FieldCount) {
            float value = 0;
            p.Nav = 2;
            EditField(" ", Fields[f].width, p.FieldText[f], value, Fields[f].row, 34, NumericField, p.Nav);
            Store(p, f, value);
            // Wiped before the check, which may write a new message in the same place.
            pc::printAt(Fields[f].row, Fields[f].messageCol, Bytes(static_cast<size_t>(Fields[f].messageBlanks), ' '));
            Field reopen = f;
            if (p.Nav == 3 && Refused(p, f, reopen)) {
                f = reopen;
                continue;
            }
            if (p.Nav <= 0 || p.Nav >= 25) {
                p.InputState = "77";
                return;
            }
            if (p.Nav == 1) f = f == FD1 ? FD1 : static_cast<Field>(f - 1);
            else if (p.Nav > 2) f = static_cast<Field>(f + 1);
        }

        EnterOrderData(p.OrderNo, p.Material, p.Thickness, p.Quantity, p.Nav, p.InputState, p.NrText,
                       std::min(p.D1, p.D2));
        if (p.Nav == 1) {
            p.BackToLastField = 44;
            continue;
        }

        if (AskMainMenuOrCorrect()) return;
    }
}

}  // namespace kerbo_1
