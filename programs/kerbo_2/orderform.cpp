#include "kerbo_2/orderform.h"

#include "kerbo_1/ground/orderdata.h"

namespace kerbo_2 {

void EnterOrderData(ground::OrderData& Order, int16_t& Nav, float SmallestDiameter) {
    // this form never ends the input, whatever the thickness text
    pc::Bytes unused;
    const ground::OrderFormVariant variant{11, false, pc::cp("   Blechstärke (NK):  ... mm"),
                                           pc::cp("   (NK=Nebenkegel)")};
    ground::EnterOrderData(Order, Nav, unused, SmallestDiameter, variant);
}

}  // namespace kerbo_2
