// The system-data form, leading into the order-data form and the confirmation question.
#include <algorithm>
#include <cmath>

#include "kerbo_1/ground/fieldwalk.h"
#include "kerbo_1/ground/orderdata.h"
#include "kerbo_1/ground/skeleton.h"
#include "kerbo_1/offset.h"
#include "kerbo_4/kerbo_4.h"

namespace kerbo_4 {

using pc::Bytes;

namespace {

const ground::FormField Fields[FieldCount] = {
    {5, 34, 6, "Außendurchmesser       D1 : ......  mm", " 311", 48, 25},
    {6, 34, 6, "Außendurchmesser       D2 : ......  mm", " 300", 48, 25},
    {7, 34, 6, "Stutzenlänge           LS : ......  mm", " 500", 48, 30},
    {8, 34, 6, "Schuhhöhe              S  : ......  mm", " 250", 48, 30},
    {9, 34, 6, "Versatz                VS : ......  mm", " 0", 48, 30},
    {11, 34, 6, "Neigung                α  : ......  Grad", " 20", 48, 31},
    {12, 34, 2, "Teilung  (8,12,..,96)  T  : ..", " 24", 43, 37},
};

// The message of a refused field; alpha has none of its own.
const char* const Messages[FieldCount] = {
    "*** Fehler *** (D1 <= 0)", "*** Fehler *** ", "*** Fehler *** (LS zu klein)",        "*** Fehler *** (S zu klein)",
    "*** Fehler *** ",          nullptr,           "*** Fehler *** (Teilung 8,12,..,96)",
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
    case FieldVS: return kerbo_1::OffsetBeyondLimit(p.VS, p.D1, p.D2);
    case FieldT: return p.T > 96 || p.T < 8 || pc::fixPart(p.T / 4) != p.T / 4;
    default: return false;
    }
}

// The branch must at least reach from the main pipe past the heel of the shoe.
bool BranchTooShort(const Program& p) { return p.D1 / (2 * std::cos(p.ALPHA)) + std::tan(p.ALPHA) * p.D2 / 2 > p.LS; }

// The check of field f left with Down or Enter; a too short branch found at alpha reopens LS.
bool RefusedField(const Program& p, int f, int& reopen) {
    if (f == FieldAlpha) {
        if (std::fabs(p.ALPHA) > 1.22f) return true;
        if (!BranchTooShort(p)) return false;
        reopen = FieldLS;
        ground::ShowFieldMessage(Fields[FieldLS], pc::cp(Messages[FieldLS]));
        return true;
    }
    if (!Refused(p, f)) return false;
    ground::ShowFieldMessage(Fields[f], pc::cp(Messages[f]));
    return true;
}

int FirstField(Program& p) {
    int f = FieldD1;
    if (p.ComputeCode == computecode::CorrectAlpha) f = FieldAlpha;
    else if (p.ComputeCode == computecode::CorrectLS) f = FieldLS;
    else if (p.BackToLastField == ground::ComingBackUp) f = FieldT;
    p.BackToLastField = 0;
    return f;
}

}  // namespace

void EnterSystemData(Program& p) {
    p.InputState = ground::state::InputCompleted;
    // After a refused computation the form reopens with the texts as last edited, so that what
    // it shows is what the next computation takes.
    if (p.ComputeCode.empty()) {
        ground::FormPresets(Fields, p.FieldText);
        p.Thickness = " 1";
    }
    SetTextMode();
    const ground::FormPage page{"++++++++++ EINGABE DER SYSTEMDATEN ++++++++++",
                                {},
                                Fields,
                                false,
                                false,
                                [&](int f, float value) { StoreValue(p, f, value); },
                                [&](int f, int& reopen) { return RefusedField(p, f, reopen); },
                                {}};
    for (;;) {
        if (ground::WalkFormPage(page, p.FieldText, FirstField(p)) == ground::WalkEnd::End) {
            p.InputState = ground::state::NoInput;
            break;
        }
        int16_t nav = NavStay;
        ground::EnterOrderData(p, nav, p.InputState, std::min(p.D1, p.D2), ground::OrderFormVariant{11, true});
        if (nav == NavUp) {
            p.BackToLastField = ground::ComingBackUp;
            continue;
        }
        if (ground::AskMainMenuOrCorrect()) break;
    }
    p.ComputeCode.clear();
}

}  // namespace kerbo_4
