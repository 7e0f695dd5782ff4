#include "kerbo_2/sysform.h"

#include "kerbo_1/frames.h"
#include "kerbo_2/orderform.h"
#include "shared.h"

namespace kerbo_2 {

void RunSystemForm(const SystemForm& Form, Bytes* FieldText, Bytes& InputState, OrderData& Order,
                   int16_t& BackToLastField, int16_t& Nav) {
    InputState = "0";
    for (int f = 0; f < Form.Count; ++f) FieldText[f] = Form.Fields[f].preset;
    Order.Thickness = " 2";

    for (;;) {
        ShowTitleBox(pc::cp("++++++++++ EINGABE DER SYSTEMDATEN ++++++++++"));
        for (int f = 0; f < Form.Count; ++f) {
            pc::locate(Form.Fields[f].row, 7);
            pc::printLine(pc::cp(Form.Fields[f].label));
        }
        for (int f = 0; f < Form.Count; ++f) pc::printAt(Form.Fields[f].row, 34, FieldText[f]);

        int f = 0;
        if (BackToLastField == 44) {
            BackToLastField = 0;
            f = Form.ResumeField;
        }
        while (f < Form.Count) {
            const FormField& field = Form.Fields[f];
            float value = 0;
            Nav = 2;
            EditField(" ", field.width, FieldText[f], value, field.row, 34, NumericField, Nav);
            Form.Store(f, value);
            if (field.messageBlanks > 0)
                pc::printAt(field.row, field.messageCol, Bytes(static_cast<size_t>(field.messageBlanks), ' '));
            int reopen = f;
            if (Nav == 3 && Form.Refused(f, reopen)) {
                f = reopen;
                continue;
            }
            if (Nav <= 0 || Nav >= 25) {
                InputState = "77";
                Form.Derive();
                return;
            }
            if (Nav == 1) f = f == 0 ? 0 : f - 1;
            else if (Nav > 2) f = f + 1;
        }

        // the order data, again after every K
        for (;;) {
            EnterOrderData(Order, Nav, Form.SmallestDiameter());
            if (Nav == 1) break;
            pc::printAt(25, 4, "(K)orrigieren, (H)auptmenue [ K/H ] :");
            Bytes key;
            while (key != "K" && key != "k" && key != "H" && key != "h") key = pc::inkey();
            pc::printAt(25, 42, key);
            if (key == "H" || key == "h") {
                Form.Derive();
                return;
            }
        }
        BackToLastField = 44;
    }
}

}  // namespace kerbo_2
