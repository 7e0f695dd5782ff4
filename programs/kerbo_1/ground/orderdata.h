// The order-data form of the calculation programs: order number, material, sheet thickness and
// quantity.
#pragma once

#include <cstdint>

#include "pc.h"

namespace ground {

// The order data as every program keeps them; NrText is the material number last typed, kept
// between calls of the form.
struct OrderData {
    pc::Bytes OrderNo, Material, Thickness, Quantity, NrText;
};

// What the programs that use this form do differently.
struct OrderFormVariant {
    int16_t OrderNoWidth = 12;            // 11 in the variants whose label has a trailing blank
    bool EmptyThicknessEndsInput = true;  // false: no test of an empty thickness
    pc::Bytes ThicknessLabel{};           // row 7 in place of the model's label, when not empty
    pc::Bytes NoteLine{};                 // a line at row 10, column 4, when not empty
    bool ThicknessRequired = false;       // an empty thickness keeps the form open as a wrong one
    // A thickness held for a reason of its own (too thick for the part, or any hold on End) is
    // told beside the field; the refusal of a thickness outside 0 < s <= 20 on Enter stays silent.
    bool TellHeldThickness = false;
};

// Nav comes back NavUp when the order number was left upwards, else NavNext. InputState becomes
// "77" when the thickness text is empty (where the variant tests it). SmallestDiameter > 0
// refuses a thickness as large as that diameter.
void EnterOrderData(OrderData& Order, int16_t& Nav, pc::Bytes& InputState, float SmallestDiameter,
                    const OrderFormVariant& variant = {});

}  // namespace ground
