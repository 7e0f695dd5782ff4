// The order-data form of the transition programs: the model form with an order number of 11
// places, a label with a blank behind its dots, and a thickness that must fit before it is left.
#pragma once

#include <cstdint>

#include "kerbo_1/ground/orderdata.h"

namespace kerbo_5 {

// Nav comes back 1 when the order number was left upwards, else 3. The form is left, also with
// End, only with a thickness s in 0 < s <= 20 and, when SmallestSize > 0, below it: the smallest
// outside size the thickness comes off (a thicker sheet leaves no mean size). Where it keeps the
// thickness for that size or on End, a message beside the field says so until the field is left.
void EnterOrderData(ground::OrderData& Order, int16_t& Nav, float SmallestSize);

// The same form, as the walk of the system-data pages asks for it: true when it was left upwards.
bool OrderDataLeftUp(ground::OrderData& Order, float SmallestSize);

}  // namespace kerbo_5
