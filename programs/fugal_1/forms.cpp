// The two-page system-data form, leading into the order-data form and the confirmation question.
#include <algorithm>
#include <cmath>

#include "fugal_1/fugal_1.h"
#include "kerbo_1/frames.h"
#include "kerbo_1/orderdata.h"
#include "kerbo_1/skeleton.h"

namespace fugal_1 {

namespace {

struct FormField {
    int16_t row, col, width;  // the text at col, the edited field one column further right
    const char* label;        // at column 7
    const char* preset;       // written each time the form opens; nullptr keeps the last text
    const char* message;      // shown beside a refused value; nullptr: the field only reopens
    int16_t messageCol, blanks;
};

const FormField Fields[FieldCount] = {
    {8, 29, 6, "X-Koordinate    XP  :  ...... mm", " 600", "*** Fehler *** (X <= 0)", 42, 25},
    {9, 29, 6, "Y-Koordinate    YP  :  ...... mm", " 100", nullptr, 0, 0},
    {10, 29, 6, "Z-Koordinate    ZP  :  ...... mm", " 0", nullptr, 0, 0},
    {14, 34, 6, "Mass A (außen)           :  ...... mm", " 602", nullptr, 0, 0},
    {15, 34, 6, "Mass B (außen)           :  ...... mm", " 302", nullptr, 0, 0},
    {18, 34, 6, "Durchmesser (außen)   D  :  ...... mm", " 433", nullptr, 0, 0},
    {19, 34, 3, "Teilung (8,12,..,48)  T  :  ...", " 24", "*** Fehler *** (Teilung 8,12,..,48)", 43, 37},
    {9, 39, 5, "Drehung um die Y-Achse (PHI1) :  ..... Grad", nullptr, nullptr, 0, 0},
    {10, 39, 5, "Drehung um die Z-Achse (PSI1) :  ..... Grad", nullptr, nullptr, 0, 0},
    {14, 39, 5, "Drehung um die Y-Achse (PHI2) :  ..... Grad", nullptr, nullptr, 0, 0},
    {15, 39, 5, "Drehung um die Z-Achse (PSI2) :  ..... Grad", nullptr, nullptr, 0, 0},
};

struct Heading {
    int16_t row, col;
    const char* text;
};
const Heading Page1Headings[] = {
    {5, 4, "1. DEFINITION DES FLÄCHENMITTELPUNKTES DER KREISFLÄCHE"},
    {6, 4, "   (Lage im globalen System)"},
    {12, 4, "2. FESTLEGUNG DER ANSCHLUSSDURCHMESSER"},
    {17, 7, "Kreisquerschnitt"},
};
const Heading Page2Headings[] = {
    {5, 4, "2. MODIFIZIERUNG DER LOKALEN SYSTEME"},
    {7, 4, "   Rechteckquerschnitt"},
    {12, 4, "   Kreisquerschnitt"},
};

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
        default: p.PSI2 = value; break;
    }
}

bool Refused(const Program& p, int f, float value) {
    switch (f) {
        case FieldXP: return p.XP <= 0;
        case FieldA: return p.A <= 0;
        case FieldB: return p.B <= 0;
        case FieldD: return p.D <= 0;
        case FieldT: return p.T / 4.0f - pc::intPart(p.T / 4.0f) != 0 || p.T < 8 || p.T > 48;
        case FieldPHI1:
        case FieldPSI1:
        case FieldPHI2:
        case FieldPSI2: return std::fabs(value) > 40;
        default: return false;
    }
}

void DrawPage(const Program& p, int first, int last, const Heading* headings, int count) {
    ShowTitleBox("++++++++++ EINGABE DER SYSTEMDATEN ++++++++++");
    for (int k = 0; k < count; ++k) pc::printAt(headings[k].row, headings[k].col, pc::cp(headings[k].text));
    for (int f = first; f <= last; ++f) {
        pc::printAt(Fields[f].row, 7, pc::cp(Fields[f].label));
        pc::printAt(Fields[f].row, Fields[f].col, p.FieldText[f]);
    }
}

enum class PageEnd { On, Back, End };

// One page: fields first..last, starting at start. Up on the first field goes Back when the page
// has a page before it, else stays.
PageEnd WalkPage(Program& p, int first, int last, int start, bool backFromFirst) {
    int f = start;
    while (f <= last) {
        const FormField& field = Fields[f];
        int16_t nav = 2;
        float value = 0;
        EditField(" ", field.width, p.FieldText[f], value, field.row, field.col, NumericField, nav);
        Store(p, f, value);
        if (field.blanks > 0) pc::printAt(field.row, field.messageCol, pc::Bytes(static_cast<size_t>(field.blanks), ' '));
        if (nav == 3 && Refused(p, f, value)) {
            if (field.message) pc::printAt(field.row, field.messageCol, field.message);
            continue;
        }
        if (nav <= 0 || nav >= 25) return PageEnd::End;
        if (nav == 1) {
            if (f == first && backFromFirst) return PageEnd::Back;
            f = std::max(f - 1, first);
        } else if (nav >= 3) {
            ++f;
        }
    }
    return PageEnd::On;
}

}  // namespace

void EnterSystemData(Program& p) {
    p.Menu.InputState = state::InputCompleted;
    for (int f = 0; f < FieldCount; ++f)
        if (Fields[f].preset) p.FieldText[f] = Fields[f].preset;
    p.Order.Thickness = " 2";

    enum Step { Page1, Page2, Order, Done, Ended } step = Page1;
    while (step != Done && step != Ended) {
        if (step == Page1) {
            DrawPage(p, FieldXP, FieldT, Page1Headings, 4);
            const int start = p.BackToLastField == 44 ? FieldT : FieldXP;
            p.BackToLastField = 0;
            step = WalkPage(p, FieldXP, FieldT, start, false) == PageEnd::End ? Ended : Page2;
        } else if (step == Page2) {
            DrawPage(p, FieldPHI1, FieldPSI2, Page2Headings, 3);
            const int start = p.BackToLastField == 44 ? FieldPSI2 : FieldPHI1;
            p.BackToLastField = 0;
            const PageEnd end = WalkPage(p, FieldPHI1, FieldPSI2, start, true);
            if (end == PageEnd::Back) p.BackToLastField = 44;
            step = end == PageEnd::End ? Ended : end == PageEnd::Back ? Page1 : Order;
        } else {
            int16_t nav = 2;
            // a thickness must be thinner than each of A, B and D, as typed
            const float smallest = std::min({p.A, p.B, p.D});
            EnterOrderData(p.Order.OrderNo, p.Order.Material, p.Order.Thickness, p.Order.Quantity, nav,
                           p.Menu.InputState, p.Order.NrText, smallest, OrderFormVariant{11, false});
            if (nav == 1) {
                p.BackToLastField = 44;
                step = Page2;
            } else if (AskMainMenuOrCorrect()) {
                step = Done;
            }
        }
    }
    if (step == Ended) p.Menu.InputState = state::NoInput;
    const float s = pc::numValue(p.Order.Thickness);
    p.D -= s;
    p.A -= s;
    p.B -= s;
}

}  // namespace fugal_1
