// The order-data form of the conical cuts: the model form with the thickness of the branch cone.
#pragma once

#include <cstdint>

#include "kerbo_1/ground/orderdata.h"
#include "pc.h"

namespace kerbo_2 {

// Nav comes back 1 when the order number was left upwards, else 3; the form leaves only with a
// thickness above 0, at most 20 and below SmallestDiameter.
void EnterOrderData(ground::OrderData& Order, int16_t& Nav, float SmallestDiameter);

}  // namespace kerbo_2
