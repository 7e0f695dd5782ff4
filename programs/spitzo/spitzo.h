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

// The fields of the system-data form: page 1, then page 2.
enum Field : int {
    FieldXP,
    FieldYP,
    FieldZP,
    FieldD1,
    FieldD2,
    FieldT,
    FieldPHI1,
    FieldPSI1,
    FieldPHI2,
    FieldPSI2,
    FieldCount
};

struct Program : ground::MenuState, ground::OrderData, Transition {
    kerbo_2::HalfPrintState Print;

    // the form's own state between calls: its field texts and the way back into a page at its
    // last field
    pc::Bytes FieldText[FieldCount];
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
