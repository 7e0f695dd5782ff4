// Round branch pipe cut to fit a round main pipe: the program's variables and routines.
#pragma once

#include <array>
#include <cstdint>

#include "kerbo_1/ground/menustate.h"
#include "kerbo_1/ground/minmax.h"
#include "kerbo_1/ground/orderdata.h"
#include "pc.h"
#include "shared.h"

namespace kerbo_1 {

using pc::Bytes;

constexpr int TableLast = 120;  // the result tables run from 0 to 120
using Table = std::array<float, TableLast + 1>;

struct Program : ground::MenuState, ground::OrderData {
    // system data; D1 and D2 hold the mean diameters after a computation
    float D1 = 0, D2 = 0, LS = 0, VS = 0, T = 0;
    float ALPHA = 0;  // radians

    // results
    float U2 = 0, A = 0;
    Bytes SheetSize;
    Table X{}, Y{}, Y2{}, Xs{}, Ys{};
    float SX = 0, SY = 0;

    // the forms' own state between calls
    Bytes FieldText[6];  // D1, D2, LS, VS, alpha, T as number texts
    int16_t BackToLastField = 0;
};

void MainMenu(Program& p);
void ClearProgramData(Program& p);

void EnterSystemData(Program& p);

void ComputeDevelopment(Program& p);

void DrawDevelopment(Program& p);

void ShowResults(Program& p);
void PrintResults(Program& p);

}  // namespace kerbo_1
