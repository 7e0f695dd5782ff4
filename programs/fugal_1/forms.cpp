// The two-page system-data form, leading into the order-data form and the confirmation question.
#include <algorithm>
#include <span>

#include "fugal_1/fugal_1.h"
#include "kerbo_1/ground/fieldwalk.h"
#include "kerbo_5/orderdata.h"
#include "kerbo_5/placement.h"

namespace fugal_1 {

namespace {

const pc::Bytes Title = "++++++++++ EINGABE DER SYSTEMDATEN ++++++++++";

// The order is that of Field, XP to T, because Store and Refused switch on the same number that
// indexes this table.
const ground::FormField Page1Fields[] = {
    {8, 29, 6, "X-Koordinate    XP  :  ...... mm", " 600", 42, 25},
    {9, 29, 6, "Y-Koordinate    YP  :  ...... mm", " 100"},
    {10, 29, 6, "Z-Koordinate    ZP  :  ...... mm", " 0"},
    {14, 34, 6, "Mass A (außen)           :  ...... mm", " 602"},
    {15, 34, 6, "Mass B (außen)           :  ...... mm", " 302"},
    {18, 34, 6, "Durchmesser (außen)   D  :  ...... mm", " 433"},
    {19, 34, 3, "Teilung (8,12,..,48)  T  :  ...", " 24", 43, 37},
};
const ground::FormText Page1Texts[] = {
    {5, 4, "1. DEFINITION DES FLÄCHENMITTELPUNKTES DER KREISFLÄCHE"},
    {6, 4, "   (Lage im globalen System)"},
    {12, 4, "2. FESTLEGUNG DER ANSCHLUSSDURCHMESSER"},
    {17, 7, "Kreisquerschnitt"},
};
constexpr auto Page2Texts =
    kerbo_5::TurnTexts("2. MODIFIZIERUNG DER LOKALEN SYSTEME", "   Rechteckquerschnitt", "   Kreisquerschnitt");
// Seven entries here match FieldPHI1 = 7, and 11 - 7 = 4 fields are left for page 2, so a field
// added on one side alone stops the build.
static_assert(std::size(Page1Fields) == FieldPHI1 && FieldCount - FieldPHI1 == kerbo_5::TurnFieldCount);

void Store(Program& p, int f, float value) {
    switch (f) {
    case FieldXP: p.XP = value; break;
    case FieldYP: p.YP = value; break;
    case FieldZP: p.ZP = value; break;
    case FieldA: p.Outside.A = value; break;
    case FieldB: p.Outside.B = value; break;
    case FieldD: p.Outside.D = value; break;
    // The fraction is dropped before the check: 8.5 is stored as 8 and accepted.
    case FieldT: p.T = static_cast<int16_t>(pc::intPart(value)); break;  // a field of three places
    default: break;
    }
}

// Judges the value already in p, not the typed text, so Store must have run for the field first.
// A, B and D are refused without a message.
bool Refused(const Program& p, int f) {
    switch (f) {
    case FieldXP:
        if (p.XP > 0) return false;
        ground::ShowFieldMessage(Page1Fields[FieldXP], "*** Fehler *** (X <= 0)");
        return true;
    case FieldA: return p.Outside.A <= 0;
    case FieldB: return p.Outside.B <= 0;
    case FieldD: return p.Outside.D <= 0;
    case FieldT:
        // The fans of BuildModel each take T / 4 circle segments, so T must divide by 4: 12 / 4
        // leaves no fraction, 10 / 4 leaves 0.5 and is refused.
        if (p.T / 4.0f - pc::intPart(p.T / 4.0f) == 0 && p.T >= 8 && p.T <= 48) return false;
        ground::ShowFieldMessage(Page1Fields[FieldT], "*** Fehler *** (Teilung 8,12,..,48)");
        return true;
    default: return false;  // YP and ZP take any value
    }
}

}  // namespace

void EnterSystemData(Program& p) {
    p.InputState = ground::state::InputCompleted;
    const std::span<pc::Bytes> texts1(p.FieldText.data(), FieldPHI1),
        texts2(p.FieldText.data() + FieldPHI1, kerbo_5::TurnFieldCount);
    ground::FormPresets(Page1Fields, texts1);
    p.Thickness = " 2";

    ground::FormPage page1{Title, Page1Texts, Page1Fields};
    page1.Store = [&](int f, float v) { Store(p, f, v); };
    page1.Refused = [&](int f, int&) { return Refused(p, f); };
    const ground::FormPage page2 = kerbo_5::TurnsPage(Title, Page2Texts, p.Turn.Degrees);

    const ground::FormPageWalk pages[] = {{page1, texts1, FieldT}, {page2, texts2, kerbo_5::TurnFieldCount - 1}};
    // The smallest size is taken at each call, so sizes changed after going back to page 1 count;
    // the presets give min(602, 302, 433) = 302.
    const auto orderDataLeftUp = [&] {
        // a thickness must be thinner than each of A, B and D, as typed
        return kerbo_5::OrderDataLeftUp(p, std::min({p.Outside.A, p.Outside.B, p.Outside.D}));
    };
    if (ground::WalkFormPages(pages, orderDataLeftUp, p.BackToLastField) == ground::WalkEnd::End)
        p.InputState = ground::state::NoInput;
    // Reached after End as well. Taking off one full thickness moves each size to the middle of
    // the sheet: the presets give 600, 300 and 431.
    const float s = pc::numValue(p.Thickness);
    p.Mean = {p.Outside.A - s, p.Outside.B - s, p.Outside.D - s};
}

}  // namespace fugal_1
