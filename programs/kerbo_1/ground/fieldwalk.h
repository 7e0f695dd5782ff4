// The walk over the numeric fields of one page of an input form, as every calculation program's
// system-data form has it: each field edited in turn, its value stored, its message place blanked,
// its check run when it was left with Down or Enter, then on by the navigation code.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "pc.h"

namespace ground {

// One numeric field. The value text stands at (Row, Col); the editable places start one column
// further right, behind the blank prompt.
struct FormField {
    int16_t Row, Col, Width;
    const char* Label;   // at LabelCol of Row, with a line end; a null label is none
    const char* Preset;  // written by the form's opening (FormPresets), not by the walk
    int16_t MessageCol = 0, MessageBlanks = 0;  // blanked after every input of the field (0: none)
    int16_t LabelCol = 7;
};

// A text of a page that belongs to no field: a heading or a note.
struct FormText {
    int16_t Row, Col;
    const char* Text;
};

struct FormPage {
    pc::Bytes Title{};                // in the title box
    std::span<const FormText> Texts{};  // printed after the title box, before the fields
    std::span<const FormField> Fields{};
    // Up on the first field ends the walk (a page before it takes over); else the field stays.
    bool UpLeavesPage = false;
    // The value texts are shown at most one place longer than the field (its sign blank and the
    // places), so that a long computed text does not run into the unit behind the field.
    bool CutShownTexts = false;
    // The value of field f after an input, whatever key left it.
    std::function<void(int f, float Value)> Store{};
    // The check of field f left with Down or Enter: true refuses the value and opens Reopen
    // (preset to f) next. The hook shows its own message, if any (ShowFieldMessage).
    std::function<bool(int f, int& Reopen)> Refused{};
    // Before each input of field f, when the field's text is to be set afresh (may be empty).
    std::function<void(int f)> Opening{};
};

// A form's BackToLastField on the way back up into the page before, until that page opens where
// it was left (its last field, or its ResumeField).
constexpr int16_t ComingBackUp = 44;

enum class WalkEnd {
    Accepted,  // the last field left with Down or Enter, its check passed
    End,       // End in any field, unchecked
    Up,        // Up on the first field of a page with UpLeavesPage
};

// Writes every field's preset into Texts.
void FormPresets(std::span<const FormField> Fields, std::span<pc::Bytes> Texts);

// Draws the page (title box, texts, labels and value texts from Texts) and walks its fields from
// field First on. Texts holds the value texts of the page's fields, in the order of the fields,
// and keeps them as edited.
WalkEnd WalkFormPage(const FormPage& Page, std::span<pc::Bytes> Texts, int First = 0);

// One page of a form of several pages.
struct FormPageWalk {
    const FormPage& Page;
    std::span<pc::Bytes> Texts;  // the value texts of the page's fields
    int ResumeField;             // where the page opens when the page after it was left upwards
};

// The pages in turn, then the order data and the question whether to correct them. Up on the
// first field of a page (UpLeavesPage) or out of the order number opens the page before at its
// ResumeField; BackToLastField is ComingBackUp on that way back until the page opens. K takes the
// order data again, or with CorrectFromFirstPage the first page from its first field. End in any
// field of a page ends the form at once. OrderDataLeftUp runs the order-data form: true when it
// was left upwards. Returns Accepted after H, else End.
WalkEnd WalkFormPages(std::span<const FormPageWalk> Pages, const std::function<bool()>& OrderDataLeftUp,
                      int16_t& BackToLastField, bool CorrectFromFirstPage = false);

// Text at the message place of the field.
void ShowFieldMessage(const FormField& Field, const pc::Bytes& Text);

}  // namespace ground
