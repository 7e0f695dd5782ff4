#include <algorithm>

#include "kerbo_2/branchform.h"
#include "kerbo_3/kerbo_3.h"

namespace kerbo_3 {

namespace {

enum Field {
    FieldDK1,
    FieldDK2,
    FieldH,
    FieldYH,
    FieldDZ,
    FieldLS,
    FieldVS,
    FieldBeta,
    FieldAlpha,
    FieldT,
    FieldCount
};

const ground::FormField Fields[FieldCount] = {
    {5, 34, 6, "Durchmesser (außen)   DK1 : ......  mm", " 400", 48, 25},
    {6, 34, 6, "Durchmesser (außen)   DK2 : ......  mm", " 300", 0, 0},
    {7, 34, 6, "Höhe                   H  : ......  mm", " 700", 0, 0},
    {8, 34, 6, "Maß                    YH : ......  mm", " 327", 0, 0},
    {10, 34, 6, "Durchmesser (außen)    DZ : ......  mm", " 212", 0, 0},
    {11, 34, 6, "Stutzenlänge           LS : ......  mm", " 500", 48, 30},
    {12, 34, 6, "Versatz                VS : ......  mm", " 0", 48, 30},
    {13, 34, 5, "Kegelwinkel            ß  : ......  Grad", " 4", 0, 0},
    {14, 34, 6, "Neigungswinkel         α  : ......  Grad", " 75", 0, 0},
    {15, 34, 2, "Teilung  (8,12,..,96)  T  : ..", " 24", 43, 37},
};

// Checks the field just left with Down or Enter; a refused value reopens `reopen`. The tests
// against LS take the top diameter, the offset test the foot diameter. A too short LS found at
// the inclination is told beside the inclination; nothing blanks it until the screen is cleared.
bool Refused(const Program& p, int f, int& reopen) {
    switch (f) {
    case FieldDK1:
        if (p.Outside.DK1 <= 0) return ground::ShowFieldMessage(Fields[f], pc::cp("*** Fehler *** ")), true;
        return false;
    case FieldDK2: return p.Outside.DK2 >= p.Outside.DK1 || p.Outside.DK2 <= 0;
    case FieldH: return p.H <= 0;
    case FieldYH: return false;
    default: return kerbo_2::RefusedBranchField(p, Fields, FieldDZ, f, reopen, {p.Outside.DK2, p.Outside.DK1, true});
    }
}

void Store(Program& p, int f, float value) {
    switch (f) {
    case FieldDK1: p.Outside.DK1 = value; break;
    case FieldDK2: p.Outside.DK2 = value; break;
    case FieldH: p.H = value; break;
    case FieldYH: p.YH = value; break;
    default: kerbo_2::StoreBranchField(p, FieldDZ, f, value); break;
    }
}

// The small end's centre and the mean diameters, also when the form was left with End. H and YH
// stay as entered.
void Derive(Program& p) {
    kerbo_2::DeriveBranch(p, p.YH);
    const float s = pc::numValue(p.Thickness);
    p.Mean = {p.Outside.DK1 - s, p.Outside.DK2 - s};
}

}  // namespace

void EnterSystemData(Program& p) {
    // after the order data were left upwards the form goes on at LS, not at its last field
    const kerbo_2::SystemForm form{Fields,
                                   FieldLS,
                                   [&](int f, float value) { Store(p, f, value); },
                                   [&](int f, int& reopen) { return Refused(p, f, reopen); },
                                   [&] { return std::min({p.Outside.DK1, p.Outside.DK2, p.OutsideDZ}); },
                                   [&] { Derive(p); }};
    kerbo_2::RunBranchForm(form, p.FieldText, p);
}

}  // namespace kerbo_3
