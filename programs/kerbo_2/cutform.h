// The system-data form of the conical cuts: numeric fields with their checks, then the order
// data and the K/H question. Each program gives its fields, checks and derived values.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "kerbo_1/ground/fieldwalk.h"
#include "kerbo_1/ground/menustate.h"
#include "kerbo_1/ground/orderdata.h"
#include "pc.h"

namespace kerbo_2 {

struct SystemForm {
    std::span<const ground::FormField> Fields;
    int ResumeField;  // where the form goes on when the order data were left upwards
    std::function<void(int Field, float Value)> Store;
    // the checks of a field left with Enter or Down; true reopens Reopen (preset to Field)
    std::function<bool(int Field, int& Reopen)> Refused;
    std::function<float()> SmallestDiameter;  // a thickness as large as this is refused
    std::function<void()> Derive;             // when the form is left with H or End
};

// InputState "0" while the form is open, "77" when it was left with End. FieldText holds the
// value texts of the fields, BackToLastField the form's way back between calls.
void RunSystemForm(const SystemForm& Form, std::span<pc::Bytes> FieldText, ground::MenuState& State,
                   ground::OrderData& Order, int16_t& BackToLastField);

}  // namespace kerbo_2
