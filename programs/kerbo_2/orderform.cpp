#include "kerbo_2/orderform.h"

#include "kerbo_1/orderdata.h"

namespace kerbo_2 {

void EnterOrderData(pc::Bytes& OrderNo, pc::Bytes& Material, pc::Bytes& Thickness, pc::Bytes& Quantity,
                    int16_t& Nav, pc::Bytes& NrText, float SmallestDiameter) {
    // this form never ends the input, whatever the thickness text
    pc::Bytes unused;
    const OrderFormVariant variant{11, false, pc::cp("   Blechstärke (NK):  ... mm"), pc::cp("   (NK=Nebenkegel)")};
    ::EnterOrderData(OrderNo, Material, Thickness, Quantity, Nav, unused, NrText, SmallestDiameter, variant);
}

}  // namespace kerbo_2
