// The conical transition between two circles placed and turned in space, developed in two
// halves: the program's variables and routines.
#pragma once

#include <cstdint>

#include "kerbo_1/ground/menustate.h"
#include "kerbo_1/ground/orderdata.h"
#include "kerbo_2/halfpictures.h"
#include "pc.h"
#include "spitzo/transition.h"

namespace spitzo {

struct Program : ground::MenuState, ground::OrderData, Transition {
    kerbo_2::HalfPrintState Print;

    // the form's own state between calls: the texts of its ten fields (XP, YP, ZP, D1, D2, T,
    // PHI1, PSI1, PHI2, PSI2) and the way back into a page at its last field
    pc::Bytes FieldText[10];
    int16_t BackToLastField = 0;
};

void MainMenu(Program& p);
void ClearProgramData(Program& p);

void EnterSystemData(Program& p);

void ShowDevelopments(const Program& p);
void PrintPictures(Program& p);
// Half 1 or 2 in the print layout, with the equal-halves note when the halves are equal.
void DrawHalfForPrinter(Program& p, int16_t Half);
void ShowResults(const Program& p);
void PrintResults(const Program& p);

// The halves of the pictures and listings: equal halves print as one.
int16_t HalvesToPrint(const Program& p);

}  // namespace spitzo
