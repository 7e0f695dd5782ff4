// Elbow segment: the marking-out dimensions of the initial segment of a segmented pipe elbow.
#pragma once

#include <array>
#include <cstdint>

#include "kerbo_1/ground/orderdata.h"
#include "pc.h"
#include "shared.h"

namespace bogan {

using pc::Bytes;

// Result tables 0..120; a computation uses 0..T/4.
constexpr int TableSize = 121;
using Table = std::array<float, TableSize>;

// InputState values.
constexpr int16_t NoInput = 66;
constexpr int16_t Accepted = 0;

// The segment-data fields in the order of the form.
enum SegmentField { FieldD, FieldR, FieldN, FieldBeta, FieldAlpha, FieldT, FieldCount };

struct Program : ground::OrderData {
    DisplayProfile Display;
    int16_t InputState = 0;  // 66 no usable input, 0 input accepted and computed
    // segment data; ALPHA in degrees until the computation turns it into radians
    float D = 0, R = 0, N = 0, BETA = 0, ALPHA = 0;
    int16_t T = 0;
    // results
    float H = 0, K = 0, U = 0, TL = 0;
    Table X{}, Y{};
    // the segment-data form's texts and its way back from the order-data form
    std::array<Bytes, FieldCount> FieldText;
    int16_t BackToLastField = 0;
};

// Program body: start-up, main menu and the run-error handler around it.
void MainMenu(Program& p);
// All program data cleared and the start-up values set up again.
void ClearProgramData(Program& p);

// Segment-data and order-data forms with the confirmation question. FormState: 0 when the
// input was accepted with H, 66 when the segment-data form was left with End.
void EnterSystemData(Program& p, int16_t& FormState);

void ComputeDevelopment(float& D, float& ALPHA, float& R, int16_t& T, const Bytes& Thickness, float& H, float& K,
                        float& U, float& TL, Table& Y, Table& X);

void ShowResults(Program& p);
void PrintResults(Program& p);

}  // namespace bogan
