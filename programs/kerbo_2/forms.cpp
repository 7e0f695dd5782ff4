/*
 * Takes in the measurements of the branch and the main body through a form of seven fields.
 * RunBranchForm gets the field table and the callbacks that store, refuse and derive; the main
 * body's diameter is handled here, and the other fields go on to the shared branch functions.
 */
#include <algorithm>
#include <cmath>

#include "kerbo_2/branchform.h"
#include "kerbo_2/kerbo_2.h"

namespace kerbo_2 {

namespace {

// The values index Fields, so the order here and the rows of the table must change together.
enum Field { FieldD1, FieldDZ, FieldLS, FieldVS, FieldBeta, FieldAlpha, FieldT, FieldCount };

const ground::FormField Fields[FieldCount] = {
    {5, 34, 6, "Durchmesser (außen)    D1 : ......  mm", " 410", 48, 25},
    {6, 34, 6, "Durchmesser (außen)    DZ : ......  mm", " 222", 0, 0},
    {7, 34, 6, "Stutzenlänge           LS : ......  mm", " 500", 48, 30},
    {8, 34, 6, "Versatz                VS : ......  mm", " 0", 48, 30},
    {10, 34, 5, "Kegelwinkel            ß  : ......  Grad", " 10", 0, 0},
    {11, 34, 6, "Neigungswinkel         α  : ......  Grad", " 80", 0, 0},
    {12, 34, 2, "Teilung  (8,12,..,96)  T  : ..", " 24", 43, 37},
};

// Checks the field just left with Down or Enter; a refused value reopens `reopen`.
bool Refused(const Program& p, int f, int& reopen) {
    if (f == FieldD1) {
        if (p.Outside.D1 <= 0) return ground::ShowFieldMessage(Fields[f], pc::cp("*** Fehler *** ")), true;
        return false;
    }
    return RefusedBranchField(p, Fields, FieldDZ, f, reopen, {p.Outside.D1, p.Outside.D1, false});
}

void Store(Program& p, int f, float value) {
    // One entry sets both end diameters: 410 makes D1 = D2 = 410, a main body of constant width.
    if (f == FieldD1) p.Outside = {value, value};
    StoreBranchField(p, FieldDZ, f, value);
}

// The main body, the small end's centre and the mean diameters, also when the form was left with End.
void Derive(Program& p) {
    p.L = 10000;
    DeriveBranch(p, p.L / 2);
    const float s = pc::numValue(p.Thickness);
    // One whole thickness comes off, half for either side of the axis: 410 outside with s = 10
    // gives a mean of 400.
    p.Mean = {p.Outside.D1 - s, p.Outside.D2 - s};
}

}  // namespace

void EnterSystemData(Program& p) {
    const SystemForm form{Fields,
                          FieldT,
                          [&](int f, float value) { Store(p, f, value); },
                          [&](int f, int& reopen) { return Refused(p, f, reopen); },
                          [&] { return std::min(p.Outside.D1, p.OutsideDZ); },
                          [&] { Derive(p); }};
    RunBranchForm(form, p.FieldText, p);
}

}  // namespace kerbo_2
