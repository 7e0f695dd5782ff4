// The branch's fields of the conical cuts' system-data form: DZ, LS, VS, beta, alpha and T, in
// this order after the main body's fields.
#pragma once

#include <span>

#include "kerbo_2/branchcut.h"
#include "kerbo_2/cutform.h"
#include "pc.h"

namespace kerbo_2 {

enum BranchField { BranchDZ, BranchLS, BranchVS, BranchBETA, BranchALPHA, BranchT, BranchFieldCount };

// What the branch is checked against: the main body's diameter the length must reach beyond and
// the one the offset must stay within. A length found too short at the inclination reopens LS;
// its message stands in LS's message column, on LS's row or on the inclination's.
struct BranchChecks {
    float LengthDiameter;
    float OffsetDiameter;
    bool MessageAtInclination;
};

// Field f of the form, the branch's fields starting at First in Fields.
void StoreBranchField(BranchCut& p, int First, int f, float value);
// The check of branch field f left with Down or Enter; a refused value reopens Reopen.
bool RefusedBranchField(const BranchCut& p, std::span<const ground::FormField> Fields, int First, int f, int& Reopen,
                        const BranchChecks& c);
// The small end's centre from the inclination and LS, the main body's axis met at AxisY; the offset,
// and the branch's mean diameter. The main body's diameters are the program's own.
void DeriveBranch(BranchCut& p, float AxisY);

// The form on the program's data; FieldText holds its fields' value texts.
void RunBranchForm(const SystemForm& Form, std::span<pc::Bytes> FieldText, BranchCut& p);

}  // namespace kerbo_2
