// The system-data form, leading into the order-data form and the confirmation question.
#include <algorithm>
#include <cmath>

#include "kerbo_1/frames.h"
#include "kerbo_4/kerbo_4.h"
#include "kerbo_1/orderdata.h"
#include "kerbo_1/skeleton.h"

namespace kerbo_4 {

using pc::Bytes;

namespace {

struct FieldLayout {
    const char* label;
    int16_t row, width;
    const char* preset;
    const char* message;  // nullptr: none of its own
    int16_t messageCol;   // the message area, blanked after each input of the field
    int16_t blanks;
};

const FieldLayout Fields[FieldCount] = {
    {"Außendurchmesser       D1 : ......  mm", 5, 6, " 311", "*** Fehler *** (D1 <= 0)", 48, 25},
    {"Außendurchmesser       D2 : ......  mm", 6, 6, " 300", "*** Fehler *** ", 48, 25},
    {"Stutzenlänge           LS : ......  mm", 7, 6, " 500", "*** Fehler *** (LS zu klein)", 48, 30},
    {"Schuhhöhe              S  : ......  mm", 8, 6, " 250", "*** Fehler *** (S zu klein)", 48, 30},
    {"Versatz                VS : ......  mm", 9, 6, " 0", "*** Fehler *** ", 48, 30},
    {"Neigung                α  : ......  Grad", 11, 6, " 20", nullptr, 48, 31},
    {"Teilung  (8,12,..,96)  T  : ..", 12, 2, " 24", "*** Fehler *** (Teilung 8,12,..,96)", 43, 37},
};

void StoreValue(Program& p, int f, float value) {
    switch (f) {
        case FieldD1: p.D1 = value; break;
        case FieldD2: p.D2 = value; break;
        case FieldLS: p.LS = value; break;
        case FieldS: p.S = value; break;
        case FieldVS: p.VS = value; break;
        case FieldAlpha: p.ALPHA = p.PI * value / 180; break;
        case FieldT: p.T = pc::intPart(value); break;
        default: break;
    }
}

bool Refused(const Program& p, int f) {
    switch (f) {
        case FieldD1: return p.D1 <= 0;
        case FieldD2: return p.D2 <= 0 || p.D2 > p.D1;
        case FieldLS: return p.LS <= 0;
        case FieldS: return p.S <= 0;
        case FieldVS: return OffsetBeyondLimit(p.VS, p.D1, p.D2);
        case FieldT: return p.T > 96 || p.T < 8 || pc::fixPart(p.T / 4) != p.T / 4;
        default: return false;
    }
}

// The branch must at least reach from the main pipe past the heel of the shoe.
bool BranchTooShort(const Program& p) {
    return p.D1 / (2 * std::cos(p.ALPHA)) + std::tan(p.ALPHA) * p.D2 / 2 > p.LS;
}

void DrawForm(const Program& p) {
    pc::cls();
    ShowTitleBox("++++++++++ EINGABE DER SYSTEMDATEN ++++++++++");
    for (int f = 0; f < FieldCount; ++f) {
        pc::printAt(Fields[f].row, 7, pc::cp(Fields[f].label));
        pc::printAt(Fields[f].row, 34, p.FieldText[f]);
    }
}

int FirstField(Program& p) {
    int f = FieldD1;
    if (p.ComputeCode == "88")
        f = FieldAlpha;
    else if (p.ComputeCode == "99")
        f = FieldLS;
    else if (p.BackToLastField == 44)
        f = FieldT;
    p.BackToLastField = 0;
    return f;
}

// Edits the fields from the first one chosen on; false when the form was left with End.
bool EditFields(Program& p) {
    int f = FirstField(p);
    while (f < FieldCount) {
        const FieldLayout& field = Fields[f];
        int16_t nav = 2;
        float value = 0;
        EditField(" ", field.width, p.FieldText[f], value, field.row, 34, NumericField, nav);
        StoreValue(p, f, value);
        pc::printAt(field.row, field.messageCol, Bytes(static_cast<size_t>(field.blanks), ' '));
        if (nav == 3) {
            if (f == FieldAlpha) {
                if (std::fabs(p.ALPHA) > 1.22f) continue;
                if (BranchTooShort(p)) {
                    pc::printAt(Fields[FieldLS].row, Fields[FieldLS].messageCol, pc::cp(Fields[FieldLS].message));
                    f = FieldLS;
                    continue;
                }
            } else if (Refused(p, f)) {
                pc::printAt(field.row, field.messageCol, pc::cp(field.message));
                continue;
            }
        }
        if (nav <= 0 || nav >= 25) return false;
        if (nav == 1)
            f = std::max(f - 1, 0);
        else if (nav >= 3)
            ++f;
    }
    return true;
}

}  // namespace

void EnterSystemData(Program& p) {
    p.InputState = "0";
    // After a refused computation the form reopens with the texts as last edited, so that what
    // it shows is what the next computation takes.
    if (p.ComputeCode.empty()) {
        for (int f = 0; f < FieldCount; ++f) p.FieldText[f] = Fields[f].preset;
        p.Thickness = " 1";
    }
    SetTextMode();
    for (;;) {
        DrawForm(p);
        if (!EditFields(p)) {
            p.InputState = "77";
            break;
        }
        int16_t nav = 2;
        EnterOrderData(p, nav, p.InputState, std::min(p.D1, p.D2), OrderFormVariant{11, true});
        if (nav == 1) {
            p.BackToLastField = 44;
            continue;
        }
        if (AskMainMenuOrCorrect()) break;
    }
    p.ComputeCode.clear();
}

}  // namespace kerbo_4
