// The two pages of the system data, then the order data and the question whether to correct them.
#include <array>

#include "kerbo_1/ground/fieldwalk.h"
#include "kerbo_5/orderdata.h"
#include "spitzo/spitzo.h"

namespace spitzo {

using pc::Bytes;

namespace {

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

// The angles keep their texts between calls: no presets.
const ground::FormField Page2Fields[] = {
    {9, 39, 5, "Drehung um die Y-Achse (PHI1) :  ..... Grad", ""},
    {10, 39, 5, "Drehung um die Z-Achse (PSI1) :  ..... Grad", ""},
    {14, 39, 5, "Drehung um die Y-Achse (PHI2) :  ..... Grad", ""},
    {15, 39, 5, "Drehung um die Z-Achse (PSI2) :  ..... Grad", ""},
};
const ground::FormText Page2Texts[] = {
    {5, 4, "3. MODIFIZIERUNG DER LOKALEN SYSTEME"},
    {7, 4, "   Kreisquerschnitt 1"},
    {12, 4, "   Kreisquerschnitt 2"},
};

const char* const Title = "++++++++++ EINGABE DER SYSTEMDATEN ++++++++++";

ground::FormPage Page1(Program& p) {
    ground::FormPage page;
    page.Title = pc::cp(Title);
    page.Texts = Page1Texts;
    page.Fields = Page1Fields;
    page.Store = [&](int f, float v) {
        float* const fields[] = {&p.XP, &p.YP, &p.ZP, &p.D1, &p.D2};
        if (f == FieldT) p.T = pc::cint(pc::intPart(v));
        else *fields[f] = v;
    };
    page.Refused = [&](int f, int&) {
        switch (f) {
            case FieldXP:
                if (p.XP > 0) return false;
                ground::ShowFieldMessage(Page1Fields[FieldXP], "*** Fehler *** (X <= 0)");
                return true;
            case FieldD1: return !(p.D1 > 0);
            case FieldD2: return !(p.D2 > 0 && p.D2 <= p.D1);
            case FieldT:
                if (p.T % 4 == 0 && p.T >= 8 && p.T <= 96) return false;
                ground::ShowFieldMessage(Page1Fields[FieldT], "*** Fehler *** (Teilung 8,12,..,96)");
                return true;
            default: return false;
        }
    };
    return page;
}

// Angle holds the value last entered, which the check takes.
ground::FormPage Page2(Program& p, float& angle) {
    ground::FormPage page;
    page.Title = pc::cp(Title);
    page.Texts = Page2Texts;
    page.Fields = Page2Fields;
    page.UpLeavesPage = true;
    page.Store = [&](int f, float v) {
        // the turns about y are kept with the opposite sign
        float* const fields[] = {&p.PHI1, &p.PSI1, &p.PHI2, &p.PSI2};
        *fields[f] = f % 2 == 0 ? -v : v;
        angle = v;
    };
    page.Refused = [&](int, int&) { return !(angle >= -40 && angle <= 40); };
    return page;
}

// True when the order data were left upwards.
bool OrderDataLeftUp(Program& p) {
    int16_t Nav = 0;
    // a thickness as large as the smaller diameter would leave no mean circle
    kerbo_5::EnterOrderData(p, Nav, p.D2);
    return Nav == 1;
}

}  // namespace

void EnterSystemData(Program& p) {
    p.InputState = ground::state::InputCompleted;
    ground::FormPresets(Page1Fields, std::span(p.FieldText, 6));
    p.Thickness = " 1";
    float angle = 0;
    const ground::FormPage page1 = Page1(p), page2 = Page2(p, angle);
    const ground::FormPageWalk pages[] = {{page1, std::span(p.FieldText, 6), FieldT},
                                          {page2, std::span(p.FieldText + 6, 4), 3}};
    if (ground::WalkFormPages(pages, [&] { return OrderDataLeftUp(p); }, p.BackToLastField) == ground::WalkEnd::End)
        p.InputState = ground::state::NoInput;
    // from here on mean diameters
    const float s = pc::numValue(p.Thickness);
    p.D1 = p.D1 - s;
    p.D2 = p.D2 - s;
}

}  // namespace spitzo
