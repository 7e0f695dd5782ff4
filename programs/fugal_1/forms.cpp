// The two-page system-data form, leading into the order-data form and the confirmation question.
#include <algorithm>
#include <cmath>
#include <span>

#include "fugal_1/fugal_1.h"
#include "kerbo_1/ground/fieldwalk.h"
#include "kerbo_5/orderdata.h"

namespace fugal_1 {

namespace {

const pc::Bytes Title = "++++++++++ EINGABE DER SYSTEMDATEN ++++++++++";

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
// no presets: the tilts stay as last entered
const ground::FormField Page2Fields[] = {
    {9, 39, 5, "Drehung um die Y-Achse (PHI1) :  ..... Grad", ""},
    {10, 39, 5, "Drehung um die Z-Achse (PSI1) :  ..... Grad", ""},
    {14, 39, 5, "Drehung um die Y-Achse (PHI2) :  ..... Grad", ""},
    {15, 39, 5, "Drehung um die Z-Achse (PSI2) :  ..... Grad", ""},
};
const ground::FormText Page2Texts[] = {
    {5, 4, "2. MODIFIZIERUNG DER LOKALEN SYSTEME"},
    {7, 4, "   Rechteckquerschnitt"},
    {12, 4, "   Kreisquerschnitt"},
};
constexpr int Page2First = FieldPHI1;

void Store(Program& p, int f, float value) {
    switch (f) {
        case FieldXP: p.XP = value; break;
        case FieldYP: p.YP = value; break;
        case FieldZP: p.ZP = value; break;
        case FieldA: p.A = value; break;
        case FieldB: p.B = value; break;
        case FieldD: p.D = value; break;
        case FieldT: p.T = static_cast<int16_t>(pc::intPart(value)); break;  // a field of three places
        case FieldPHI1: p.PHI1 = -value; break;
        case FieldPSI1: p.PSI1 = value; break;
        case FieldPHI2: p.PHI2 = -value; break;
        case FieldPSI2: p.PSI2 = value; break;
        default: break;
    }
}

bool Refused(const Program& p, int f) {
    switch (f) {
        case FieldXP:
            if (p.XP > 0) return false;
            ground::ShowFieldMessage(Page1Fields[FieldXP], "*** Fehler *** (X <= 0)");
            return true;
        case FieldA: return p.A <= 0;
        case FieldB: return p.B <= 0;
        case FieldD: return p.D <= 0;
        case FieldT:
            if (p.T / 4.0f - pc::intPart(p.T / 4.0f) == 0 && p.T >= 8 && p.T <= 48) return false;
            ground::ShowFieldMessage(Page1Fields[FieldT], "*** Fehler *** (Teilung 8,12,..,48)");
            return true;
        case FieldPHI1: return std::fabs(p.PHI1) > 40;
        case FieldPSI1: return std::fabs(p.PSI1) > 40;
        case FieldPHI2: return std::fabs(p.PHI2) > 40;
        case FieldPSI2: return std::fabs(p.PSI2) > 40;
        default: return false;  // YP and ZP take any value
    }
}

}  // namespace

void EnterSystemData(Program& p) {
    p.InputState = ground::state::InputCompleted;
    const std::span<pc::Bytes> texts1(p.FieldText.data(), Page2First), texts2(p.FieldText.data() + Page2First, 4);
    ground::FormPresets(Page1Fields, texts1);
    p.Thickness = " 2";

    ground::FormPage page1{Title, Page1Texts, Page1Fields};
    page1.Store = [&](int f, float v) { Store(p, f, v); };
    page1.Refused = [&](int f, int&) { return Refused(p, f); };
    ground::FormPage page2{Title, Page2Texts, Page2Fields, true};
    page2.Store = [&](int f, float v) { Store(p, Page2First + f, v); };
    page2.Refused = [&](int f, int&) { return Refused(p, Page2First + f); };

    const ground::FormPageWalk pages[] = {{page1, texts1, FieldT}, {page2, texts2, 3}};
    const auto orderDataLeftUp = [&] {
        int16_t nav = 2;
        // a thickness must be thinner than each of A, B and D, as typed
        kerbo_5::EnterOrderData(p, nav, std::min({p.A, p.B, p.D}));
        return nav == 1;
    };
    if (ground::WalkFormPages(pages, orderDataLeftUp, p.BackToLastField) == ground::WalkEnd::End)
        p.InputState = ground::state::NoInput;
    const float s = pc::numValue(p.Thickness);
    p.D -= s;
    p.A -= s;
    p.B -= s;
}

}  // namespace fugal_1
