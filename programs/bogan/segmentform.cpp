#include "bogan/bogan.h"
#include "kerbo_1/frames.h"
#include "kerbo_1/orderdata.h"
#include "kerbo_1/skeleton.h"

namespace bogan {
namespace {

constexpr int16_t ValueCol = 35;

struct FieldSpec {
    const char* label;
    int16_t row;
    int16_t width;
    const char* preset;
};

const FieldSpec Fields[FieldCount] = {
    {"Rohrdurchmesser  (außen)  :  ...... mm", 6, 6, " 323"},
    {"Krümmerradius  R          :  ...... mm", 8, 6, " 400"},
    {"Anzahl der Krümmerteile   :  ......", 10, 6, " 3"},
    {"Winkel  ß                 :  ...... Grad", 12, 6, " 60"},
    {"Winkel  α                 :  ...... Grad", 14, 6, " 15"},
    {"Teilung   (8,12,..,96)   :  ...", 16, 3, " 24"},
};

// A field text as it stands in front of the editable places: a number text longer than the field
// is cut at its end, so that it never runs into the unit behind the field.
Bytes InField(const Bytes& text, int f) { return text.substr(0, 1u + static_cast<size_t>(Fields[f].width)); }

void DrawSegmentForm(const Program& p) {
    ShowTitleBox(pc::cp("++++++++++ EINGABE DER SEGMENTDATEN ++++++++++"));
    for (int f = 0; f < FieldCount; ++f) {
        pc::locate(Fields[f].row, 7);
        pc::printLine(pc::cp(Fields[f].label));
    }
    for (int f = 0; f < FieldCount; ++f) pc::printAt(Fields[f].row, ValueCol, InField(p.FieldText[f], f));
}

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
    shown.resize(1u + static_cast<size_t>(Fields[FieldBeta].width), ' ');
    pc::printAt(Fields[FieldBeta].row, ValueCol, shown);
}

// Stores the value of the field just left and runs its check when it was left with Down or
// Enter. Returns the field to go to on a refused value, or -1.
int StoreAndCheck(Program& p, int f, float value, int16_t Nav) {
    switch (f) {
    case FieldD:
        p.D = value;
        pc::locate(6, 50);
        pc::printLine(Bytes(25, ' '));
        if (Nav == 3 && p.D <= 0) {
            pc::printAt(6, 50, "*** Fehler *** (X <= 0)");
            return FieldD;
        }
        break;
    case FieldR:
        p.R = value;
        if (Nav == 3 && p.R < p.D / 2) return FieldR;
        break;
    case FieldN:
        p.N = value;
        if (Nav == 3 && (p.N <= 0 || p.N > 12)) return FieldN;
        break;
    case FieldBeta:
        p.BETA = value;
        CoupleAfterBeta(p);
        if (Nav == 3 && (p.BETA <= 0 || p.BETA > 180)) return FieldBeta;
        break;
    case FieldAlpha:
        p.ALPHA = value;
        CoupleAfterAlpha(p);
        if (Nav == 3 && (p.ALPHA <= 0 || p.ALPHA > 70)) return FieldBeta;
        break;
    case FieldT:
        p.T = pc::cint(pc::intPart(value));
        pc::printAt(16, 43, Bytes(37, ' '));
        if (Nav == 3 && (p.T % 4 != 0 || p.T < 8 || p.T > 96)) {
            pc::printAt(16, 43, "*** Fehler *** (Teilung 8,12,..96)");
            return FieldT;
        }
        break;
    default:
        break;
    }
    return -1;
}

}  // namespace

void EnterSystemData(Program& p, int16_t& FormState) {
    bool presets = true;
    for (;;) {
        FormState = 0;
        if (presets) {
            for (int f = 0; f < FieldCount; ++f) p.FieldText[f] = Fields[f].preset;
            p.Thickness = " 1";
        }
        presets = true;
        DrawSegmentForm(p);

        int f = FieldD;
        if (p.BackToLastField == 44) {
            p.BackToLastField = 0;
            f = FieldT;
        }
        bool toOrderData = false;
        for (;;) {
            int16_t Nav = 2;
            float value = 0;
            EditField(" ", Fields[f].width, p.FieldText[f], value, Fields[f].row, ValueCol, NumericField, Nav);
            int refused = StoreAndCheck(p, f, value, Nav);
            if (refused >= 0) {
                f = refused;
                continue;
            }
            if (Nav <= 0 || Nav >= 25) break;  // End
            if (Nav == 1) {
                if (f > FieldD) --f;
            } else if (Nav >= 3) {
                if (f == FieldT) {
                    toOrderData = true;
                    break;
                }
                ++f;
            }
        }

        if (toOrderData) {
            int16_t Nav = 2;
            Bytes orderState;  // the integer FormState stands for it here
            EnterOrderData(p, Nav, orderState, p.D,
                           OrderFormVariant{11, false});
            if (Nav == 1) {
                // back to the T field with the texts as last edited: they are what the
                // variables hold
                p.BackToLastField = 44;
                presets = false;
                continue;
            }
        } else {
            FormState = NoInput;
        }
        if (AskMainMenuOrCorrect()) return;
    }
}

}  // namespace bogan
