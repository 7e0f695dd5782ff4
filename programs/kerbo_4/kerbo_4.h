// Branch on a round main pipe with a shoe of the branch's diameter at its heel: the flat patterns
// of the shoe and of the branch, their pictures, listings and printouts.
#pragma once

#include <array>
#include <cstdint>

#include "kerbo_1/ground/menustate.h"
#include "kerbo_1/ground/minmax.h"
#include "kerbo_1/ground/orderdata.h"
#include "pc.h"
#include "shared.h"

namespace kerbo_4 {

using Table = std::array<float, 121>;

// The seven fields of the system-data form, in their order.
enum Field : int { FieldD1, FieldD2, FieldLS, FieldS, FieldVS, FieldAlpha, FieldT, FieldCount };

// What a refused computation asks to correct; empty when the computation was accepted.
namespace computecode {
inline const pc::Bytes CorrectAlpha = pc::Bytes("88");
inline const pc::Bytes CorrectLS = pc::Bytes("99");
}  // namespace computecode

struct Program : ground::MenuState, ground::OrderData {
    pc::Bytes ComputeCode;  // empty, computecode::CorrectAlpha or computecode::CorrectLS

    // Input. D1 and D2 stay the outside diameters as entered; the computation works with the
    // mean diameters MeanD1 and MeanD2 derived from them each time.
    float D1 = 0, D2 = 0, LS = 0, S = 0, VS = 0, T = 0, ALPHA = 0;

    // The form's field texts and its way back from the order data, kept from call to call.
    std::array<pc::Bytes, FieldCount> FieldText;
    int16_t BackToLastField = 0;

    // Results and working values of the last computation.
    float MeanD1 = 0, MeanD2 = 0, U2 = 0, A = 0;
    float R1 = 0, R2 = 0, G = 0, Beta = 0, Q = 0, H = 0, K = 0, H0 = 0, L1 = 0, L2 = 0, Pc = 0;
    float M[3] = {}, Pa[3] = {}, Pb[3] = {};  // flanks 1 and 2
    float SX = 0, SY = 0;
    pc::Bytes BranchSize, ShoeSize;

    Table CutX{}, CutY{};
    Table ShoeX{}, ShoeY1{}, ShoeY2{};
    Table BranchX{}, BranchY{};
    Table BranchScreenX{}, BranchScreenY{};
    Table ShoeScreenX{}, ShoeScreenY1{}, ShoeScreenY2{};
    Table Joint{}, Edge{};  // copy of the shoe's joint curve; branch ordinates before the seam moves
};

void MainMenu(Program& p);
void AskToSwitchPrinterOn();  // the printer prompt in the frame, then a clear screen

void EnterSystemData(Program& p);

// The shoe and the branch from the input; a refusal is left in ComputeCode before either is
// developed. Nothing is shown.
void ComputeDevelopment(Program& p);
// The computation as choice 1 runs it: a clear screen, the computation, and a refusal shown with
// its tones and message until a key.
void RunComputation(Program& p);
void CutCurve(float PI, float DMain, float DBranch, float Base, float Offset, float Angle, int T, int I0, int I1,
              Table& X, Table& Y);

void DrawBranchDevelopment(const Program& p);
void DrawShoeDevelopment(const Program& p);

void ShowResults(const Program& p);
void PrintResults(const Program& p);

}  // namespace kerbo_4
