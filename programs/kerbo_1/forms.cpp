/*
 * Describes a page of six numeric fields as a table and hands it, with a storing and a checking
 * callback, to the shared page walk. Each value is stored in the program before it is checked, so
 * a check can compare it with fields entered earlier. The order data follow the page; End in a
 * field of the page marks the input as unusable.
 */
#include <algorithm>
#include <cmath>

#include "kerbo_1/ground/fieldwalk.h"
#include "kerbo_1/ground/orderdata.h"
#include "kerbo_1/kerbo_1.h"
#include "kerbo_1/offset.h"

namespace kerbo_1 {

namespace {

enum Field { FieldD1, FieldD2, FieldLS, FieldVS, FieldAlpha, FieldT, FieldCount };

// The rows stand in the order of enum Field, whose values index this table and FieldText. The last
// number of a row must cover the longest message shown there: 35 characters in 37 places for T.
const ground::FormField Fields[FieldCount] = {
    {5, 34, 6, "Außendurchmesser       D1 : ......  mm", " 300", 48, 25},
    {6, 34, 6, "Außendurchmesser       D2 : ......  mm", " 300", 48, 25},
    {7, 34, 6, "Stutzenlänge           LS : ......  mm", " 400", 48, 30},
    {8, 34, 6, "Versatz                VS : ......  mm", " 0", 48, 30},
    {11, 34, 6, "Neigung                α  : ......  Grad", " 40", 48, 31},
    {12, 34, 2, "Teilung  (8,12,..,96)  T  : ..", " 24", 43, 37},
};

const char* const LsTooSmall = "*** Fehler *** (LS zu klein)";

void Message(int f, const char* text) { ground::ShowFieldMessage(Fields[f], pc::cp(text)); }

// Checks the field just left with Down or Enter; returns the field to go to when it fails.
bool Refused(const Program& p, int f, int& reopen) {
    switch (f) {
    case FieldD1:
        if (p.D1 <= 0) return Message(f, "*** Fehler *** "), true;
        return false;
    case FieldD2:
        if (p.D2 > p.D1 || p.D2 <= 0) return Message(f, "*** Fehler *** "), true;
        return false;
    case FieldLS:
        if (p.LS <= 0) return Message(f, LsTooSmall), true;
        return false;
    case FieldVS:
        if (OffsetBeyondLimit(p.VS, p.D1, p.D2)) return Message(f, "*** Fehler *** "), true;
        return false;
    case FieldAlpha:
        // ALPHA is in radians here: 69 degrees give about 1.204 and pass, 70 give 1.222 and are
        // refused.
        if (std::fabs(p.ALPHA) > 1.22f) return true;  // silently
        // the branch must reach past the main pipe, whichever way it leans
        if (p.D1 / (2 * std::cos(p.ALPHA)) + p.D2 * std::fabs(std::tan(p.ALPHA)) / 2 > p.LS) {
            // With both diameters 300 and 40 degrees the sum is about 196 + 126 = 322: LS 400
            // passes, 300 is refused. From LS the walk comes down through this check again.
            Message(FieldLS, LsTooSmall);
            reopen = FieldLS;
            return true;
        }
        return false;
    case FieldT:
        if (std::fmod(p.T, 4.0f) != 0 || p.T < 8 || p.T > 96)
            return Message(f, "*** Fehler *** (Teilung 8,12,..,96)"), true;
        return false;
    default: return false;
    }
}

void Store(Program& p, Field f, float value) {
    switch (f) {
    case FieldD1: p.D1 = value; break;
    case FieldD2: p.D2 = value; break;
    case FieldLS: p.LS = value; break;
    case FieldVS: p.VS = value; break;
    case FieldAlpha: p.ALPHA = p.PI * value / 180; break;
    // Cut before the check sees it, so 24.7 counts as 24.
    case FieldT: p.T = pc::intPart(value); break;
    default: break;
    }
}

}  // namespace

void EnterSystemData(Program& p) {
    p.InputState = ground::state::InputCompleted;
    ground::FormPresets(Fields, p.FieldText);
    p.Thickness = " 1";
    p.OrderNo = "1234/89";
    p.Quantity = "1";
    SetTextMode();

    const ground::FormPage page{pc::cp("++++++++++ EINGABE DER SYSTEMDATEN ++++++++++"),
                                {},
                                Fields,
                                false,
                                false,
                                [&](int f, float value) { Store(p, static_cast<Field>(f), value); },
                                [&](int f, int& reopen) { return Refused(p, f, reopen); },
                                {}};
    const ground::FormPageWalk pages[] = {{page, p.FieldText, FieldT}};
    // The smaller diameter bounds the sheet thickness; it is read at each call, after the page has
    // stored both.
    const auto orderDataLeftUp = [&] {
        int16_t nav = NavStay;
        ground::EnterOrderData(p, nav, p.InputState, std::min(p.D1, p.D2));
        return nav == NavUp;
    };
    // K corrects the system data from their first field on
    if (ground::WalkFormPages(pages, orderDataLeftUp, p.BackToLastField, true) == ground::WalkEnd::End)
        p.InputState = ground::state::NoInput;
}

}  // namespace kerbo_1
