// The system-data form of the conical cuts: numeric fields with their checks, then the order
// data and the K/H question. Each program gives its fields, checks and derived values.
#pragma once

#include <cstdint>
#include <functional>

#include "kerbo_1/orderdata.h"
#include "pc.h"

namespace kerbo_2 {

struct FormField {
    int16_t row, width;
    const char* label;   // at column 7, the value text at column 34
    const char* preset;  // the value text each time the form opens
    int messageCol, messageBlanks;  // blanked on every way out of the field (0: nothing)
};

struct SystemForm {
    const FormField* Fields;
    int Count;
    int ResumeField;  // where the form goes on when the order data were left upwards
    std::function<void(int Field, float Value)> Store;
    // the checks of a field left with Enter or Down; true reopens Reopen (preset to Field)
    std::function<bool(int Field, int& Reopen)> Refused;
    std::function<float()> SmallestDiameter;  // a thickness as large as this is refused
    std::function<void()> Derive;             // when the form is left with H or End
};

// InputState "0" while the form is open, "77" when it was left with End. FieldText holds the
// value texts of the fields, BackToLastField and NrText the form's state between calls.
void RunSystemForm(const SystemForm& Form, pc::Bytes* FieldText, pc::Bytes& InputState, OrderData& Order,
                   int16_t& BackToLastField, int16_t& Nav);

}  // namespace kerbo_2
