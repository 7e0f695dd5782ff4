/*
 * Drives input forms from field tables and callbacks. The inner walk edits one page field by field
 * and reports how it was left; the outer walk turns that into a step to the next page, the one
 * before, or out of the form. The edited texts belong to the caller, so a page opened again shows
 * what was typed before.
 */
#include "kerbo_1/ground/fieldwalk.h"

#include "kerbo_1/ground/frames.h"
#include "kerbo_1/ground/skeleton.h"
#include "shared.h"

using pc::Bytes;

namespace ground {

namespace {

Bytes Shown(const FormPage& Page, const FormField& Field, const Bytes& Text) {
    if (!Page.CutShownTexts) return Text;
    return Text.substr(0, 1u + static_cast<size_t>(Field.Width));
}

void DrawPage(const FormPage& Page, std::span<const Bytes> Texts) {
    ShowTitleBox(Page.Title);
    for (const FormText& t : Page.Texts) pc::printAt(t.Row, t.Col, pc::cp(t.Text));
    for (const FormField& field : Page.Fields) {
        if (field.Label == nullptr) continue;
        pc::locate(field.Row, field.LabelCol);
        pc::printLine(pc::cp(field.Label));
    }
    // The values come after all labels because they are printed over the dotted places within
    // them.
    for (size_t f = 0; f < Page.Fields.size(); ++f)
        pc::printAt(Page.Fields[f].Row, Page.Fields[f].Col, Shown(Page, Page.Fields[f], Texts[f]));
}

}  // namespace

void FormPresets(std::span<const FormField> Fields, std::span<Bytes> Texts) {
    for (size_t f = 0; f < Fields.size(); ++f) Texts[f] = Fields[f].Preset;
}

WalkEnd WalkFormPages(std::span<const FormPageWalk> Pages, const std::function<bool()>& OrderDataLeftUp,
                      int16_t& BackToLastField, bool CorrectFromFirstPage) {
    size_t page = 0;
    for (;;) {
        if (page < Pages.size()) {
            const FormPageWalk& walk = Pages[page];
            // The mark serves one opening only and is cleared at once; otherwise a later page
            // would also open at its ResumeField.
            const int first = BackToLastField == ComingBackUp ? walk.ResumeField : 0;
            BackToLastField = 0;
            const WalkEnd end = WalkFormPage(walk.Page, walk.Texts, first);
            if (end == WalkEnd::End) return end;
            if (end == WalkEnd::Accepted) {
                ++page;
            } else if (page > 0) {
                BackToLastField = ComingBackUp;
                --page;
            }
            continue;
        }
        // Here page equals Pages.size(), so one step back gives the last page; Pages must
        // therefore not be empty.
        if (OrderDataLeftUp()) {
            BackToLastField = ComingBackUp;
            --page;
        } else if (AskMainMenuOrCorrect()) {
            return WalkEnd::Accepted;
        } else if (CorrectFromFirstPage) {
            // Without this reset page stays past the last one, and the next round takes the order
            // data again.
            page = 0;
        }
    }
}

void ShowFieldMessage(const FormField& Field, const Bytes& Text) { pc::printAt(Field.Row, Field.MessageCol, Text); }

WalkEnd WalkFormPage(const FormPage& Page, std::span<Bytes> Texts, int First) {
    DrawPage(Page, Texts);
    const int count = static_cast<int>(Page.Fields.size());
    int f = First;
    while (f < count) {
        const FormField& field = Page.Fields[static_cast<size_t>(f)];
        Bytes& text = Texts[static_cast<size_t>(f)];
        if (Page.Opening) Page.Opening(f);
        float value = 0;
        int16_t nav = NavStay;
        EditField(" ", field.Width, text, value, field.Row, field.Col, NumericField, nav);
        // Stored before the navigation code is looked at: the check reads the new value, and even
        // a field left with End has changed the caller's data.
        if (Page.Store) Page.Store(f, value);
        // Blanking comes before the check, so a message the check prints stays visible until the
        // field is next edited.
        if (field.MessageBlanks > 0) ShowFieldMessage(field, Bytes(static_cast<size_t>(field.MessageBlanks), ' '));
        int reopen = f;
        if (nav == NavNext && Page.Refused && Page.Refused(f, reopen)) {
            f = reopen;
            continue;
        }
        // Codes outside 1 to 24 end the walk; NavStay falls through below and edits the same field
        // again.
        if (nav <= 0 || nav >= 25) return WalkEnd::End;
        if (nav == NavUp) {
            if (f > 0) --f;
            else if (Page.UpLeavesPage) return WalkEnd::Up;
        } else if (nav > NavStay) {
            ++f;
        }
    }
    return WalkEnd::Accepted;
}

}  // namespace ground
