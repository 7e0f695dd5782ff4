#include "kerbo_1/ground/orderdata.h"

#include "kerbo_1/ground/frames.h"
#include "kerbo_1/ground/menustate.h"
#include "shared.h"

using pc::Bytes;

namespace ground {

namespace {

enum Field { OrderNoField, MaterialField, ThicknessField, QuantityField, Leave };

bool ThicknessFits(float s, float SmallestDiameter) {
    return s > 0 && s <= 20 && !(SmallestDiameter > 0 && s >= SmallestDiameter);
}

// Beside the thickness field, clear of the material list from column 60.
constexpr int16_t MessageRow = 7, MessageCol = 34, MessageBlanks = 24;
const char* const TooThick = "*** Fehler *** (zu dick)";

void ShowThicknessMessage(const char* Text) { pc::printAt(MessageRow, MessageCol, pc::cp(Text)); }

// Where a field goes after EditField: back for NavUp, again for NavStay, on for NavNext to 24, out
// otherwise.
Field Next(int16_t Nav, Field here, Field back) {
    if (Nav == NavUp) return back;
    if (Nav == NavStay) return here;
    if (Nav > NavStay && Nav < 25) return static_cast<Field>(here + 1);
    return Leave;
}

}  // namespace

void EnterOrderData(OrderData& Order, int16_t& Nav, Bytes& InputState, float SmallestDiameter,
                    const OrderFormVariant& variant) {
    auto& [OrderNo, Material, Thickness, Quantity, NrText] = Order;
    ShowTitleBox(pc::cp("++++++++++ EINGABE DER AUFTRAGSDATEN ++++++++++"));
    const Bytes orderLabel = variant.OrderNoWidth == 11 ? pc::cp("   Auftrags-Nr.    :  ........... ")
                                                        : pc::cp("   Auftrags-Nr.    :  ...........");
    const Bytes thicknessLabel =
        variant.ThicknessLabel.empty() ? pc::cp("   Blechstärke     :  ... mm") : variant.ThicknessLabel;
    const Bytes labels[] = {orderLabel, pc::cp("   Werkstoff       :  ... "), thicknessLabel,
                            pc::cp("   Stückzahl       :  ... ")};
    for (int k = 0; k < 4; ++k) {
        pc::locate(5 + k, 4);
        pc::printLine(labels[k]);
    }
    pc::printAt(5, 26, OrderNo);
    pc::printAt(6, 26, Material);
    pc::printAt(7, 26, Thickness);
    pc::printAt(8, 26, Quantity);
    if (!variant.NoteLine.empty()) pc::printAt(10, 4, variant.NoteLine);

    float value = 0;
    Field field = OrderNoField;
    for (;;) {
        switch (field) {
        case OrderNoField:
            Nav = NavStay;
            EditField(" ", variant.OrderNoWidth, OrderNo, value, 5, 25, 0, Nav);
            if (Nav == NavUp) return;  // back to the system data
            field = Next(Nav, OrderNoField, OrderNoField);
            break;
        case MaterialField:
            pc::printAt(6, 26, Bytes(14, ' '));
            SelectMaterial(6, 26, Nav, Material, NrText);
            field = Next(Nav, MaterialField, OrderNoField);
            break;
        case ThicknessField:
            Nav = NavStay;
            EditField(" ", 3, Thickness, value, 7, 25, NumericField, Nav);
            if (variant.TellHeldThickness) pc::printAt(MessageRow, MessageCol, Bytes(MessageBlanks, ' '));
            if (Nav == NavNext && !ThicknessFits(value, SmallestDiameter)) {
                // outside 0 < s <= 20 the field reopens silently; a sheet that leaves no size says so
                if (variant.TellHeldThickness && value > 0 && value <= 20) ShowThicknessMessage(TooThick);
                break;
            }
            field = Next(Nav, ThicknessField, MaterialField);
            break;
        case QuantityField:
            Nav = NavStay;
            EditField(" ", 3, Quantity, value, 8, 25, 0, Nav);
            field = Nav == NavUp ? ThicknessField : Nav == NavStay ? QuantityField : Leave;
            break;
        case Leave:
            // An empty thickness means no usable input; any other thickness must fit before the
            // form may be left, whichever field it is left from.
            if ((!Thickness.empty() || variant.ThicknessRequired) &&
                !ThicknessFits(pc::numValue(Thickness), SmallestDiameter)) {
                // End would seem not to work: say why the form stays
                if (variant.TellHeldThickness)
                    ShowThicknessMessage(pc::numValue(Thickness) > 0 ? TooThick : "*** Fehler *** ");
                field = ThicknessField;
                break;
            }
            Nav = NavNext;
            if (variant.EmptyThicknessEndsInput && Thickness.empty()) InputState = state::NoInput;
            return;
        }
    }
}

}  // namespace ground
