/*
 * Runs the form as two stages, the field page and then the order data, until End or the closing
 * question ends it. Both exits call Derive exactly once, just before returning.
 */
#include "kerbo_2/sysform.h"

#include "kerbo_1/skeleton.h"
#include "kerbo_2/orderform.h"

namespace kerbo_2 {

void RunSystemForm(const SystemForm& Form, std::span<pc::Bytes> FieldText, MenuState& State, OrderData& Order,
                   int16_t& BackToLastField) {
    State.InputState = state::InputCompleted;
    FormPresets(Form.Fields, FieldText);
    // End skips the order data, so Derive needs a thickness already here.
    Order.Thickness = " 2";
    const FormPage page{pc::cp("++++++++++ EINGABE DER SYSTEMDATEN ++++++++++"),
                        {},
                        Form.Fields,
                        false,
                        false,
                        Form.Store,
                        Form.Refused,
                        {}};

    for (;;) {
        int first = 0;
        // 44 marks order data left upwards; it is cleared at once, so it picks the starting field
        // for one walk only.
        if (BackToLastField == 44) {
            BackToLastField = 0;
            first = Form.ResumeField;
        }
        if (WalkFormPage(page, FieldText, first) == WalkEnd::End) {
            State.InputState = state::NoInput;
            Form.Derive();
            return;
        }

        // the order data, again after every K
        for (;;) {
            // Reset on each pass, so an earlier 1 cannot send the form back again.
            int16_t nav = 2;
            EnterOrderData(Order, nav, Form.SmallestDiameter());
            if (nav == 1) break;
            if (AskMainMenuOrCorrect()) {
                Form.Derive();
                return;
            }
        }
        BackToLastField = 44;
    }
}

}  // namespace kerbo_2
