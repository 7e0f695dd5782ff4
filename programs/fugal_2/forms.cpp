// The two-page system-data form, then the order data and the question whether to correct them.
#include <algorithm>
#include <cmath>

#include "fugal_2/fugal_2.h"
#include "kerbo_1/ground/fieldwalk.h"
#include "kerbo_5/orderdata.h"

namespace fugal_2 {

namespace {

const char* const Title = "++++++++++ EINGABE DER SYSTEMDATEN ++++++++++";

constexpr int Page1Count = FieldPHI1, Page2Count = 4;

const ground::FormField Page1Fields[Page1Count] = {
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

const ground::FormField Page2Fields[Page2Count] = {
    {9, 39, 5, "Drehung um die Y-Achse (PHI1) :  ..... Grad", ""},
    {10, 39, 5, "Drehung um die Z-Achse (PSI1) :  ..... Grad", ""},
    {14, 39, 5, "Drehung um die Y-Achse (PHI2) :  ..... Grad", ""},
    {15, 39, 5, "Drehung um die Z-Achse (PSI2) :  ..... Grad", ""},
};
const ground::FormText Page2Texts[] = {
    {5, 4, "3. MODIFIZIERUNG DER LOKALEN SYSTEME"},
    {7, 4, "   Rechteckquerschnitt 1"},
    {12, 4, "   Rechteckquerschnitt 2"},
};

float* Variable(Program& p, int f) {
    float* const v[] = {&p.XP, &p.YP, &p.ZP, &p.A1, &p.B1, &p.A2, &p.B2, &p.PHI1, &p.PSI1, &p.PHI2, &p.PSI2};
    return v[f];
}

void Store(Program& p, int f, float value) {
    // the turns about y are kept with the opposite sign
    *Variable(p, f) = f == FieldPHI1 || f == FieldPHI2 ? -value : value;
}

bool Refused(Program& p, int f) {
    const float v = *Variable(p, f);
    if (f == FieldXP) {
        if (v > 0) return false;
        ground::ShowFieldMessage(Page1Fields[FieldXP], "*** Fehler *** (X <= 0)");
        return true;
    }
    if (f >= FieldA1 && f <= FieldB2) return !(v > 0);
    if (f >= FieldPHI1) return std::fabs(v) > 40;
    return false;
}

}  // namespace

void EnterSystemData(Program& p) {
    p.InputState = ground::state::InputCompleted;
    ground::FormPresets(Page1Fields, std::span(p.FieldText, Page1Count));
    p.Thickness = " 2";

    auto page = [&](const ground::FormText* texts, size_t nTexts, std::span<const ground::FormField> fields,
                    int offset) {
        return ground::FormPage{pc::cp(Title),
                        std::span(texts, nTexts),
                        fields,
                        offset > 0,
                        false,
                        [&p, offset](int f, float value) { Store(p, f + offset, value); },
                        [&p, offset](int f, int&) { return Refused(p, f + offset); },
                        {}};
    };
    const ground::FormPage page1 = page(Page1Texts, std::size(Page1Texts), Page1Fields, 0);
    const ground::FormPage page2 = page(Page2Texts, std::size(Page2Texts), Page2Fields, Page1Count);

    const ground::FormPageWalk pages[] = {{page1, std::span(p.FieldText, Page1Count), FieldB2},
                                  {page2, std::span(p.FieldText + Page1Count, Page2Count), Page2Count - 1}};
    const auto orderDataLeftUp = [&] {
        int16_t nav = 2;
        // a thickness as large as the smallest side would leave no mean size
        kerbo_5::EnterOrderData(p, nav, std::min({p.A1, p.B1, p.A2, p.B2}));
        return nav == 1;
    };
    if (ground::WalkFormPages(pages, orderDataLeftUp, p.BackToLastField) == ground::WalkEnd::End)
        p.InputState = ground::state::NoInput;
    // the computation works with the mean sizes
    const float s = pc::numValue(p.Thickness);
    for (float* side : {&p.A1, &p.B1, &p.A2, &p.B2}) *side -= s;
}

}  // namespace fugal_2
