#include "bogan/bogan.h"
#include "kerbo_1/ground/fieldwalk.h"
#include "kerbo_1/ground/orderdata.h"
#include "kerbo_1/ground/skeleton.h"

namespace bogan {
namespace {

constexpr int16_t ValueCol = 35;

const ground::FormField Fields[FieldCount] = {
    {6, ValueCol, 6, "Rohrdurchmesser  (außen)  :  ...... mm", " 323", 50, 25},
    {8, ValueCol, 6, "Krümmerradius  R          :  ...... mm", " 400"},
    {10, ValueCol, 6, "Anzahl der Krümmerteile   :  ......", " 3"},
    {12, ValueCol, 6, "Winkel  ß                 :  ...... Grad", " 60"},
    {14, ValueCol, 6, "Winkel  α                 :  ...... Grad", " 15"},
    {16, ValueCol, 3, "Teilung   (8,12,..,96)   :  ...", " 24", 43, 37},
};

// β and α are kept in step; the segments between the two end pieces are whole, the end pieces
// half segments, so β spans 2N - 2 times α.
void CoupleAfterBeta(Program& p) {
    p.FieldText[FieldAlpha] = p.FieldText[FieldBeta];
    if (p.N > 1) p.FieldText[FieldAlpha] = pc::numText(pc::fdiv(p.BETA, 2 * p.N - 2));
}

void CoupleAfterAlpha(Program& p) {
    p.BETA = p.ALPHA;
    p.FieldText[FieldBeta] = p.FieldText[FieldAlpha];
    if (p.N > 1) {
        p.FieldText[FieldBeta] = pc::numText(pc::checked((2 * p.N - 2) * p.ALPHA));
        p.BETA = pc::numValue(p.FieldText[FieldBeta]);
    }
    // exactly as wide as the field: no digit of a longer old text stays in view, and a longer
    // new one does not run into the unit
    Bytes shown = p.FieldText[FieldBeta];
    shown.resize(1u + static_cast<size_t>(Fields[FieldBeta].Width), ' ');
    pc::printAt(Fields[FieldBeta].Row, ValueCol, shown);
}

void Store(Program& p, int f, float value) {
    switch (f) {
    case FieldD: p.D = value; break;
    case FieldR: p.R = value; break;
    case FieldN: p.N = value; break;
    case FieldBeta:
        p.BETA = value;
        CoupleAfterBeta(p);
        break;
    case FieldAlpha:
        p.ALPHA = value;
        CoupleAfterAlpha(p);
        break;
    case FieldT: p.T = pc::cint(pc::intPart(value)); break;
    default: break;
    }
}

// The check of field f left with Down or Enter; a refused alpha goes back to beta.
bool Refused(const Program& p, int f, int& reopen) {
    switch (f) {
    case FieldD:
        if (p.D <= 0) return ground::ShowFieldMessage(Fields[f], "*** Fehler *** (X <= 0)"), true;
        return false;
    case FieldR: return p.R < p.D / 2;
    case FieldN: return p.N <= 0 || p.N > 12;
    case FieldBeta: return p.BETA <= 0 || p.BETA > 180;
    case FieldAlpha: reopen = FieldBeta; return p.ALPHA <= 0 || p.ALPHA > 70;
    case FieldT:
        if (p.T % 4 != 0 || p.T < 8 || p.T > 96)
            return ground::ShowFieldMessage(Fields[f], "*** Fehler *** (Teilung 8,12,..96)"), true;
        return false;
    default: return false;
    }
}

}  // namespace

void EnterSystemData(Program& p, int16_t& FormState) {
    const ground::FormPage page{pc::cp("++++++++++ EINGABE DER SEGMENTDATEN ++++++++++"),
                                {},
                                Fields,
                                false,
                                true,
                                [&](int f, float value) { Store(p, f, value); },
                                [&](int f, int& reopen) { return Refused(p, f, reopen); },
                                {}};
    bool presets = true;
    for (;;) {
        FormState = 0;
        if (presets) {
            ground::FormPresets(Fields, p.FieldText);
            p.Thickness = " 1";
        }
        presets = true;

        int first = FieldD;
        if (p.BackToLastField == ground::ComingBackUp) {
            p.BackToLastField = 0;
            first = FieldT;
        }
        if (ground::WalkFormPage(page, p.FieldText, first) == ground::WalkEnd::Accepted) {
            int16_t Nav = NavStay;
            Bytes orderState;  // the integer FormState stands for it here
            ground::EnterOrderData(p, Nav, orderState, p.D, ground::OrderFormVariant{11, false});
            if (Nav == NavUp) {
                // back to the T field with the texts as last edited: they are what the
                // variables hold
                p.BackToLastField = ground::ComingBackUp;
                presets = false;
                continue;
            }
        } else {
            FormState = NoInput;
        }
        if (ground::AskMainMenuOrCorrect()) return;
    }
}

}  // namespace bogan
