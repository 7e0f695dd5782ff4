// The main menu of the conical cuts: the same six choices, the start-up and the way out; each
// program gives its title, its pi and the routines that know its main body.
#pragma once

#include <functional>

#include "kerbo_2/branchcut.h"
#include "pc.h"

namespace kerbo_2 {

struct CutMenu {
    pc::Bytes Title2;       // the menu's second title line
    float Pi;               // the program's value of pi, set again with every clearing
    pc::Bytes MenuProgram;  // started by choice 6
    std::function<void()> ClearProgramData;
    std::function<void()> EnterSystemData;
    std::function<DevelopmentOutcome()> ComputeDevelopment;  // shows nothing: the menu does
    std::function<void()> ShowResults, PrintResults, PrintPictures;
};

// The program body with the menu of the conical cuts.
[[noreturn]] void RunCutMenu(BranchCut& p, const CutMenu& m);

}  // namespace kerbo_2
