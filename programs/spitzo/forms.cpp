// The two pages of the system data, then the order data and the question whether to correct them.
#include "kerbo_1/frames.h"
#include "kerbo_1/skeleton.h"
#include "spitzo/spitzo.h"

namespace spitzo {

using pc::Bytes;

namespace {

struct Field {
    int16_t row, col, width;  // the value text at col, the field itself one column right of it
    const char* label;        // at column 7
    int16_t blankCol, blanks; // blanked after every input (0: nothing)
};

enum { XP_, YP_, ZP_, D1_, D2_, T_, PHI1_, PSI1_, PHI2_, PSI2_, FieldCount };

const Field Fields[FieldCount] = {
    {8, 29, 6, "X-Koordinate    XP  :  ...... mm", 43, 25},
    {9, 29, 6, "Y-Koordinate    YP  :  ...... mm", 0, 0},
    {10, 29, 6, "Z-Koordinate    ZP  :  ...... mm", 0, 0},
    {14, 34, 6, "Durchmesser (außen)  D1  :  ...... mm", 0, 0},
    {15, 34, 6, "Durchmesser (außen)  D2  :  ...... mm", 0, 0},
    {16, 34, 3, "Teilung (8,12,..,96)  T  :  ...", 43, 37},
    {9, 39, 5, "Drehung um die Y-Achse (PHI1) :  ..... Grad", 0, 0},
    {10, 39, 5, "Drehung um die Z-Achse (PSI1) :  ..... Grad", 0, 0},
    {14, 39, 5, "Drehung um die Y-Achse (PHI2) :  ..... Grad", 0, 0},
    {15, 39, 5, "Drehung um die Z-Achse (PSI2) :  ..... Grad", 0, 0},
};
const char* const Presets[6] = {" 600", " 100", " 0", " 621", " 401", " 24"};

void Store(Program& p, int f, float v) {
    switch (f) {
        case XP_: p.XP = v; break;
        case YP_: p.YP = v; break;
        case ZP_: p.ZP = v; break;
        case D1_: p.D1 = v; break;
        case D2_: p.D2 = v; break;
        case T_: p.T = pc::cint(pc::intPart(v)); break;
        case PHI1_: p.PHI1 = -v; break;
        case PSI1_: p.PSI1 = v; break;
        case PHI2_: p.PHI2 = -v; break;
        default: p.PSI2 = v; break;
    }
}

// The check of a field left with Enter or Down: true when the value stands.
bool Accepted(const Program& p, int f, float v) {
    switch (f) {
        case XP_:
            if (p.XP > 0) return true;
            pc::printAt(8, 43, "*** Fehler *** (X <= 0)");
            return false;
        case D1_: return p.D1 > 0;
        case D2_: return p.D2 > 0 && p.D2 <= p.D1;
        case T_:
            if (p.T % 4 == 0 && p.T >= 8 && p.T <= 96) return true;
            pc::printAt(16, 43, "*** Fehler *** (Teilung 8,12,..,96)");
            return false;
        case YP_:
        case ZP_: return true;
        default: return v >= -40 && v <= 40;
    }
}

enum class Way { Back, On, End };

// Fields first..last of one page, from start: Back when Up left the first field (and the page
// has a page before it), On when Enter or Down left the last one, End for End.
Way WalkPage(Program& p, int first, int last, int start, bool backFromFirst) {
    int f = start;
    for (;;) {
        const Field& field = Fields[f];
        float value = 0;
        int16_t Nav = 2;
        EditField(" ", field.width, p.FieldText[f], value, field.row, field.col, NumericField, Nav);
        Store(p, f, value);
        if (field.blanks > 0) pc::printAt(field.row, field.blankCol, Bytes(static_cast<size_t>(field.blanks), ' '));
        if (Nav == 3 && !Accepted(p, f, value)) continue;
        if (Nav == 1) {
            if (f > first) --f;
            else if (backFromFirst) return Way::Back;
        } else if (Nav > 2 && Nav < 25) {
            if (f == last) return Way::On;
            ++f;
        } else if (Nav != 2) {
            return Way::End;
        }
    }
}

void DrawPage(const Program& p, int first, int last, std::initializer_list<std::pair<int, const char*>> heads) {
    ShowTitleBox(pc::cp("++++++++++ EINGABE DER SYSTEMDATEN ++++++++++"));
    for (const auto& [row, text] : heads) pc::printAt(row, 4, pc::cp(text));
    for (int f = first; f <= last; ++f) {
        pc::printAt(Fields[f].row, 7, pc::cp(Fields[f].label));
        pc::printAt(Fields[f].row, Fields[f].col, p.FieldText[f]);
    }
}

Way Page1(Program& p) {
    DrawPage(p, XP_, T_,
             {{5, "1. DEFINITION DER FLÄCHENMITTELPUNKTE DER 2. KREISFLÄCHE"},
              {6, "   (Lage im globalen System)"},
              {12, "2. FESTLEGUNG DER ANSCHLUSSDURCHMESSER"}});
    int start = XP_;
    if (p.BackToLastField == 44) {
        p.BackToLastField = 0;
        start = T_;
    }
    return WalkPage(p, XP_, T_, start, false);
}

Way Page2(Program& p) {
    DrawPage(p, PHI1_, PSI2_,
             {{5, "3. MODIFIZIERUNG DER LOKALEN SYSTEME"}, {7, "   Kreisquerschnitt 1"}, {12, "   Kreisquerschnitt 2"}});
    int start = PHI1_;
    if (p.BackToLastField == 44) {
        p.BackToLastField = 0;
        start = PSI2_;
    }
    return WalkPage(p, PHI1_, PSI2_, start, true);
}

// Back when the order data were left upwards, else On once H accepts them.
Way OrderPage(Program& p) {
    OrderFormVariant transition;
    transition.OrderNoWidth = 11;
    transition.EmptyThicknessEndsInput = false;
    for (;;) {
        int16_t Nav = 0;
        // a thickness as large as the smaller diameter would leave no mean circle
        EnterOrderData(p.OrderNo, p.Material, p.Thickness, p.Quantity, Nav, p.InputState, p.NrText, p.D2, transition);
        if (Nav == 1) return Way::Back;
        if (AskMainMenuOrCorrect()) return Way::On;
    }
}

}  // namespace

void EnterSystemData(Program& p) {
    p.InputState = state::InputCompleted;
    for (int f = XP_; f <= T_; ++f) p.FieldText[f] = Presets[f];
    p.Thickness = " 1";
    enum { First, Second, Order, Done } page = First;
    while (page != Done) {
        Way w = Way::End;
        if (page == First) w = Page1(p);
        else if (page == Second) w = Page2(p);
        else w = OrderPage(p);
        if (w == Way::End) {
            p.InputState = state::NoInput;
            page = Done;
        } else if (w == Way::Back) {
            p.BackToLastField = 44;
            page = page == Order ? Second : First;
        } else {
            page = page == First ? Second : page == Second ? Order : Done;
        }
    }
    // from here on mean diameters
    const float s = pc::numValue(p.Thickness);
    p.D1 = p.D1 - s;
    p.D2 = p.D2 - s;
}

}  // namespace spitzo
