// The input pages of the conical cuts' result screens and printout, but for the main body, which
// each program lists itself, and the result printout.
#pragma once

#include <cstdint>
#include <functional>

#include "kerbo_2/branchcut.h"
#include "pc.h"

namespace kerbo_2 {

// On the screen, at column 16: Title at Row, then LS (labelled LengthLabel), DZ, the two angles
// and the offset on the rows after it.
void ShowBranchLines(const BranchCut& p, int Row, const char* Title, const char* LengthLabel);
// On the screen from Row on: the division, its length, the measure A and, for a cone, the radius.
void ShowDivisionLines(const BranchCut& p, int Row);

// The printed page's heading between two rules.
void PrintPageHead(const pc::Bytes& Title);
// The printed branch, its division and the order data, after the main body.
void PrintBranchLines(const BranchCut& p, const char* Title, const char* LengthLabel);
// The printed thickness, material, order number and quantity, one a line.
void PrintOrderLines(const pc::Bytes& OrderNo, const pc::Bytes& Material, const pc::Bytes& Thickness,
                     const pc::Bytes& Quantity);

// Menu choice 4: the printer prompt, the input page by InputPage, then the lists of the first
// Halves halves with SideNote beside the ray it marks.
void PrintCutResults(const BranchCut& p, int16_t Halves, const pc::Bytes& SideNote,
                     const std::function<void()>& InputPage);

}  // namespace kerbo_2
