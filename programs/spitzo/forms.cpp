// The two pages of the system data, then the order data and the question whether to correct them.
#include <array>

#include "kerbo_1/ground/fieldwalk.h"
#include "kerbo_5/orderdata.h"
#include "kerbo_5/placement.h"
#include "spitzo/spitzo.h"

namespace spitzo {

using pc::Bytes;

namespace {

// The entries stand in the order of the enum Field, because Store and Refused pick a field by its
// index and look entries up here with FieldXP and FieldT.
const ground::FormField Page1Fields[] = {
    {8, 29, 6, "X-Koordinate    XP  :  ...... mm", " 600", 43, 25},
    {9, 29, 6, "Y-Koordinate    YP  :  ...... mm", " 100"},
    {10, 29, 6, "Z-Koordinate    ZP  :  ...... mm", " 0"},
    {14, 34, 6, "Durchmesser (außen)  D1  :  ...... mm", " 621"},
    {15, 34, 6, "Durchmesser (außen)  D2  :  ...... mm", " 401"},
    {16, 34, 3, "Teilung (8,12,..,96)  T  :  ...", " 24", 43, 37},
};
const ground::FormText Page1Texts[] = {
    {5, 4, "1. DEFINITION DER FLÄCHENMITTELPUNKTE DER 2. KREISFLÄCHE"},
    {6, 4, "   (Lage im globalen System)"},
    {12, 4, "2. FESTLEGUNG DER ANSCHLUSSDURCHMESSER"},
};
constexpr auto Page2Texts =
    kerbo_5::TurnTexts("3. MODIFIZIERUNG DER LOKALEN SYSTEME", "   Kreisquerschnitt 1", "   Kreisquerschnitt 2");
// FieldText is split between the pages at FieldPHI1, so a field added to the enum but not to its
// page's table must stop the build.
static_assert(std::size(Page1Fields) == FieldPHI1 && FieldCount - FieldPHI1 == kerbo_5::TurnFieldCount);

const char* const Title = "++++++++++ EINGABE DER SYSTEMDATEN ++++++++++";

// The two hooks hold p by reference, so p has to outlive the returned page.
ground::FormPage Page1(Program& p) {
    ground::FormPage page;
    page.Title = pc::cp(Title);
    page.Texts = Page1Texts;
    page.Fields = Page1Fields;
    page.Store = [&](int f, float v) {
        // Only the five float fields are reached by index. T is an int16_t and loses its fraction
        // first: 25.9 is stored as 25.
        float* const fields[] = {&p.XP, &p.YP, &p.ZP, &p.Outside.D1, &p.Outside.D2};
        if (f == FieldT) p.T = pc::cint(pc::intPart(v));
        else *fields[f] = v;
    };
    // The tests read the values in p, not the typed text, so Store must have run for the field.
    // With D1 at 621, a D2 of 621 passes and 622 is refused.
    page.Refused = [&](int f, int&) {
        switch (f) {
        case FieldXP:
            if (p.XP > 0) return false;
            ground::ShowFieldMessage(Page1Fields[FieldXP], "*** Fehler *** (X <= 0)");
            return true;
        case FieldD1: return !(p.Outside.D1 > 0);
        case FieldD2: return !(p.Outside.D2 > 0 && p.Outside.D2 <= p.Outside.D1);
        case FieldT:
            // 26 fails as no multiple of 4, 100 as above 96.
            if (p.T % 4 == 0 && p.T >= 8 && p.T <= 96) return false;
            ground::ShowFieldMessage(Page1Fields[FieldT], "*** Fehler *** (Teilung 8,12,..,96)");
            return true;
        default: return false;
        }
    };
    return page;
}

}  // namespace

void EnterSystemData(Program& p) {
    p.InputState = ground::state::InputCompleted;
    const std::span<Bytes> texts1(p.FieldText, FieldPHI1), texts2(p.FieldText + FieldPHI1, kerbo_5::TurnFieldCount);
    ground::FormPresets(Page1Fields, texts1);
    p.Thickness = " 1";
    const ground::FormPage page1 = Page1(p), page2 = kerbo_5::TurnsPage(pc::cp(Title), Page2Texts, p.Turn.Degrees);
    const ground::FormPageWalk pages[] = {{page1, texts1, FieldT}, {page2, texts2, kerbo_5::TurnFieldCount - 1}};
    // D2 is the smaller diameter, since page 1 refuses a D2 above D1. It is read when the order
    // form is left, not when this lambda is made.
    const auto orderDataLeftUp = [&] {
        // a thickness as large as the smaller diameter would leave no mean circle
        return kerbo_5::OrderDataLeftUp(p, p.Outside.D2);
    };
    if (ground::WalkFormPages(pages, orderDataLeftUp, p.BackToLastField) == ground::WalkEnd::End)
        p.InputState = ground::state::NoInput;
    // Taking one thickness off an outside diameter gives the mean one: 621 and 401 with thickness
    // 1 become 620 and 400. This also runs after End, where a D1 not yet entered gives -1.
    const float s = pc::numValue(p.Thickness);
    p.Mean = {p.Outside.D1 - s, p.Outside.D2 - s};
}

}  // namespace spitzo
