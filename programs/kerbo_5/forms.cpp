#include "kerbo_1/ground/fieldwalk.h"
#include "kerbo_5/checks.h"
#include "kerbo_5/kerbo_5.h"
#include "kerbo_5/orderdata.h"

namespace kerbo_5 {

namespace {

const ground::FormField Fields[FieldCount] = {
    {5, 34, 5, "Stutzenlänge          LS  : ......  mm", " 600", 48, 25},
    {6, 34, 5, "Maß (außen)            A  : ......  mm", " 552", 48, 25},
    {7, 34, 5, "Maß (außen)            B  : ......  mm", " 252", 48, 25},
    {8, 34, 5, "Durchmesser (außen)   D2  : ......  mm", " 323"},
    {9, 34, 2, "Teilung  (8,12,..,48)  T  : ..", " 24", 43, 37},
    {10, 34, 5, "Durchmesser (außen)   D1  : ......  mm", " 353", 48, 31},
    {11, 34, 5, "Neigungswinkel         α  : ......  Grad", " 4"},
    {14, 34, 5, "Maß                   HU  : ......  mm", " 201"},
    {15, 34, 5, "Maß                   HO  : ......  mm", " 351"},
    {16, 34, 5, "Achsversatz           VS  : ......  mm", " 0", 48, 25},
};

const ground::FormText Heading[] = {{13, 16, "VERSATZANGABEN"}};

// The message of a refused field stands at the message place of the field that opens next.
const ground::FormField& MessagePlace(int16_t f) { return Fields[f == FieldAlpha ? int16_t{FieldD1} : f]; }

void Store(Program& p, int f, float value) {
    switch (f) {
    case FieldLS: p.LS = value; break;
    case FieldA: p.A = value; break;
    case FieldB: p.B = value; break;
    case FieldD2: p.D2 = value; break;
    case FieldT: p.T = pc::intPart(value); break;
    case FieldD1: p.D1 = value; break;
    case FieldAlpha: p.ALPHA = p.PI * value / 180; break;
    case FieldHU: p.HU = value; break;
    case FieldHO: p.HO = value; break;
    case FieldVS: p.VS = value; break;
    default: break;
    }
}

bool Refused(const Program& p, int f, int& reopen) {
    const Refusal r = CheckSystemField(p, static_cast<int16_t>(f));
    if (!r.refused) return false;
    if (r.message) ground::ShowFieldMessage(MessagePlace(static_cast<int16_t>(f)), pc::cp(r.message));
    reopen = r.Reopen;
    return true;
}

}  // namespace

void EnterSystemData(Program& p) {
    p.InputStateBeforeForm = p.InputState;
    SetTextMode();
    ground::FormPresets(Fields, p.FieldText);
    p.Thickness = " 2";

    const ground::FormPage page{pc::cp("++++++++++ EINGABE DER SYSTEMDATEN ++++++++++"), Heading, Fields, false, false,
                                [&](int f, float value) { Store(p, f, value); },
                                [&](int f, int& reopen) { return Refused(p, f, reopen); },
                                // the rest of A after HU, whenever the field opens
                                [&](int f) {
                                    if (f == FieldHO) p.FieldText[FieldHO] = pc::numText(p.A - p.HU);
                                }};
    const ground::FormPageWalk pages[] = {{page, p.FieldText, FieldVS}};
    const auto orderDataLeftUp = [&] { return kerbo_5::OrderDataLeftUp(p, ThicknessLimit(p)); };
    // K corrects the system data from LS on
    if (ground::WalkFormPages(pages, orderDataLeftUp, p.BackToLastField, true) == ground::WalkEnd::End) {
        // nothing of this input is kept, and the program starts as afresh
        const float PI = p.PI;
        p = Program{};
        ClearSharedBlock();
        p.PI = PI;
        InitDisplay(p.Display);
        p.InputState = ground::state::NoInput;
        return;
    }
    TakeOffThickness(p, pc::numValue(p.Thickness));
    p.InputState = ground::state::InputCompleted;
}

}  // namespace kerbo_5
