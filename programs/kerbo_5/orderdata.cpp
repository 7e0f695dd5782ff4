#include "kerbo_5/orderdata.h"

#include "shared.h"

namespace kerbo_5 {

void EnterOrderData(ground::OrderData& Order, int16_t& Nav, float SmallestSize) {
    ground::OrderFormVariant variant;
    variant.OrderNoWidth = 11;
    variant.EmptyThicknessEndsInput = false;
    variant.ThicknessRequired = true;
    variant.TellHeldThickness = true;
    pc::Bytes unused;  // the transition programs keep no input state in this form
    ground::EnterOrderData(Order, Nav, unused, SmallestSize, variant);
}

bool OrderDataLeftUp(ground::OrderData& Order, float SmallestSize) {
    int16_t nav = NavStay;
    EnterOrderData(Order, nav, SmallestSize);
    return nav == NavUp;
}

}  // namespace kerbo_5
