// The two-page system-data form, then the order data and the question whether to correct them.
#include <algorithm>

#include "fugal_2/fugal_2.h"
#include "kerbo_1/ground/fieldwalk.h"
#include "kerbo_5/orderdata.h"
#include "kerbo_5/placement.h"

namespace fugal_2 {

namespace {

const char* const Title = "++++++++++ EINGABE DER SYSTEMDATEN ++++++++++";

// The entries stand in the order of the Field enumerators. Store and Refused pass the field number
// on to Variable, so a line moved here would put its value into another variable.
const ground::FormField Page1Fields[FieldPHI1] = {
    {8, 29, 6, "X-Koordinate    XP  :  ...... mm", " 600", 43, 25},
    {9, 29, 6, "Y-Koordinate    YP  :  ...... mm", " 100"},
    {10, 29, 6, "Z-Koordinate    ZP  :  ...... mm", " 0"},
    {14, 34, 5, "Maß (außen)           A1 :  ...... mm", " 727"},
    {15, 34, 6, "Maß (außen)           B1 :  ...... mm", " 413"},
    {16, 34, 3, "Maß (außen)           A2 : ......  mm", " 402"},
    {17, 34, 6, "Maß (außen)           B2 : ......  mm", " 402"},
};
const ground::FormText Page1Texts[] = {
    {5, 4, "1. DEFINITION DES FLÄCHENMITTELPUNKTES DER 2. RECHTECKFLÄCHE"},
    {6, 4, "   (Lage im globalen System)"},
    {12, 4, "2. FESTLEGUNG DER ANSCHLUSSQUERSCHNITTE"},
};

constexpr auto Page2Texts =
    kerbo_5::TurnTexts("3. MODIFIZIERUNG DER LOKALEN SYSTEME", "   Rechteckquerschnitt 1", "   Rechteckquerschnitt 2");
// FieldText is one array cut in two at FieldPHI1. This ties the enumerators behind the cut to the
// number of turn fields, so that the second span ends exactly where the array does.
static_assert(FieldCount - FieldPHI1 == kerbo_5::TurnFieldCount);

// Covers page 1 alone, from FieldXP to FieldB2; a higher number would read past the end of v.
float* Variable(Program& p, int f) {
    float* const v[] = {&p.XP, &p.YP, &p.ZP, &p.Outside.A1, &p.Outside.B1, &p.Outside.A2, &p.Outside.B2};
    return v[f];
}

// Checks the value already in the program variable, not one handed over, so Store has to have run
// for the field first.
bool Refused(Program& p, int f) {
    const float v = *Variable(p, f);
    if (f == FieldXP) {
        if (v > 0) return false;
        ground::ShowFieldMessage(Page1Fields[FieldXP], "*** Fehler *** (X <= 0)");
        return true;
    }
    // Written as !(v > 0), the test turns away zero, negative sides and NaN alike. YP and ZP pass
    // with either sign.
    if (f >= FieldA1 && f <= FieldB2) return !(v > 0);
    return false;
}

}  // namespace

void EnterSystemData(Program& p) {
    p.InputState = ground::state::InputCompleted;
    const std::span<Bytes> texts1(p.FieldText, FieldPHI1), texts2(p.FieldText + FieldPHI1, kerbo_5::TurnFieldCount);
    ground::FormPresets(Page1Fields, texts1);
    p.Thickness = " 2";

    ground::FormPage page1{pc::cp(Title), Page1Texts, Page1Fields};
    page1.Store = [&](int f, float value) { *Variable(p, f) = value; };
    page1.Refused = [&](int f, int&) { return Refused(p, f); };
    const ground::FormPage page2 = kerbo_5::TurnsPage(pc::cp(Title), Page2Texts, p.Turn.Degrees);

    const ground::FormPageWalk pages[] = {{page1, texts1, FieldB2}, {page2, texts2, kerbo_5::TurnFieldCount - 1}};
    const auto orderDataLeftUp = [&] {
        // a thickness as large as the smallest side would leave no mean size
        const Sizes& o = p.Outside;
        return kerbo_5::OrderDataLeftUp(p, std::min({o.A1, o.B1, o.A2, o.B2}));
    };
    if (ground::WalkFormPages(pages, orderDataLeftUp, p.BackToLastField) == ground::WalkEnd::End)
        p.InputState = ground::state::NoInput;
    // The thickness comes off each full side once: with the presets 727 becomes 725 and 402
    // becomes 400. This also runs after End.
    const float s = pc::numValue(p.Thickness);
    const Sizes& o = p.Outside;
    p.Mean = {o.A1 - s, o.B1 - s, o.A2 - s, o.B2 - s};
}

}  // namespace fugal_2
