/*
 * Walks the numeric fields and the order data as one form, then has the program derive its
 * dependent values. Every call puts the presets back first, so earlier entries do not survive.
 */
#include "kerbo_2/cutform.h"

#include "kerbo_2/orderform.h"

namespace kerbo_2 {

void RunSystemForm(const SystemForm& Form, std::span<pc::Bytes> FieldText, ground::MenuState& State,
                   ground::OrderData& Order, int16_t& BackToLastField) {
    State.InputState = ground::state::InputCompleted;
    ground::FormPresets(Form.Fields, FieldText);
    Order.Thickness = " 2";
    const ground::FormPage page{pc::cp("++++++++++ EINGABE DER SYSTEMDATEN ++++++++++"),
                                {},
                                Form.Fields,
                                false,
                                false,
                                Form.Store,
                                Form.Refused,
                                {}};

    const ground::FormPageWalk pages[] = {{page, FieldText, Form.ResumeField}};
    // the order data, again after every K
    const auto orderDataLeftUp = [&] {
        int16_t nav = NavStay;
        // The limit is asked for at each entry, so a diameter changed after going back up counts
        // at once.
        kerbo_2::EnterOrderData(Order, nav, Form.SmallestDiameter());
        return nav == NavUp;
    };
    if (ground::WalkFormPages(pages, orderDataLeftUp, BackToLastField) == ground::WalkEnd::End)
        State.InputState = ground::state::NoInput;
    // This also runs after End, so the derived values match the fields however the form was left.
    Form.Derive();
}

}  // namespace kerbo_2
