/*
 * Stores the branch's form fields, checks them and turns them into the position and mean diameter
 * that the computation takes. The checks read the values out of BranchCut, so a field has to be
 * stored before it is checked. Angles are still degrees throughout; DeriveBranch must therefore
 * run before the computation turns them into radians.
 */
#include "kerbo_2/branchform.h"

#include <cmath>

namespace kerbo_2 {

namespace {

const char* const LsTooSmall = "*** Fehler *** (LS zu klein)";

void Message(const ground::FormField& at, int col, const char* text) { pc::printAt(at.Row, col, pc::cp(text)); }

}  // namespace

void StoreBranchField(BranchCut& p, int First, int f, float value) {
    switch (f - First) {
    case BranchDZ: p.OutsideDZ = value; break;
    case BranchLS: p.LS = value; break;
    case BranchVS: p.VS = value; break;
    case BranchBETA: p.BETA = value; break;
    case BranchALPHA: p.ALPHA = value; break;
    // The fraction is cut off first, so 12.7 is kept as 12.
    case BranchT: p.T = pc::cint(pc::intPart(value)); break;
    default: break;
    }
}

bool RefusedBranchField(const BranchCut& p, std::span<const ground::FormField> Fields, int First, int f, int& Reopen,
                        const BranchChecks& c) {
    const ground::FormField& ls = Fields[static_cast<size_t>(First + BranchLS)];
    switch (f - First) {
    case BranchDZ: return p.OutsideDZ <= 0;
    case BranchLS:
        if (c.LengthDiameter / 2 >= p.LS) return Message(ls, ls.MessageCol, LsTooSmall), true;
        return false;
    case BranchVS: return std::fabs(p.VS) > c.OffsetDiameter / 2;
    case BranchBETA: return std::fabs(p.BETA) > 80;
    case BranchALPHA: {
        // Keeping clear of 0 and 180 degrees also keeps the sine in the division below away from
        // zero.
        if (std::fabs(p.ALPHA) < 20 || std::fabs(p.ALPHA) > 160) return true;
        const float a = p.ALPHA * p.PI / 180;
        // The slanted branch must clear the body and its own tilted rim. With LengthDiameter 300,
        // DZ 200 and ALPHA 30 the limit is 300 + 86.6 = 386.6, so an LS of 380 is refused here
        // although it passed the check against 150.
        if (pc::fdiv(c.LengthDiameter, std::sin(a) * 2) + std::cos(a) * p.OutsideDZ / 2 > p.LS) {
            Message(c.MessageAtInclination ? Fields[static_cast<size_t>(f)] : ls, ls.MessageCol, LsTooSmall);
            Reopen = First + BranchLS;
            return true;
        }
        return false;
    }
    case BranchT:
        if (p.T % 4 != 0 || p.T < 8 || p.T > 96)
            return Message(Fields[static_cast<size_t>(f)], Fields[static_cast<size_t>(f)].MessageCol,
                           "*** Fehler *** (Teilung 8,12,..,96)"),
                   true;
        return false;
    default: return false;
    }
}

void DeriveBranch(BranchCut& p, float AxisY) {
    p.Xc = std::sin(p.ALPHA * p.PI / 180) * p.LS;
    p.Yc = AxisY + std::cos(p.ALPHA * p.PI / 180) * p.LS;
    p.Zc = p.VS;
    p.MeanDZ = p.OutsideDZ - pc::numValue(p.Thickness);
}

void RunBranchForm(const SystemForm& Form, std::span<pc::Bytes> FieldText, BranchCut& p) {
    RunSystemForm(Form, FieldText, p, p, p.BackToLastField);
}

}  // namespace kerbo_2
