/*
 * Reads the user's typing on the text screen key by key. EditField edits one field in place: it
 * keeps the visible characters, with dots in unused cells, beside a flag per cell that marks what
 * was entered, redraws after a change and leaves on Up, Down, End or Enter with the direction in
 * Nav. AskKey waits for one key out of a given set and returns it with its place in the set. Both
 * poll pc::inkey in a loop and do not return without a key.
 */
#include <algorithm>
#include <vector>

#include "shared.h"

namespace {

constexpr char Placeholder = '.';

// Text fields: the length of the text is the place of the last character entered, so that
// moving about, inserting or deleting never returns placeholder dots or cuts off the text.
int enteredLength(const std::vector<bool>& entered) {
    // Searching from the back yields the place just past the last true flag: true, true, false,
    // false gives 2, and no true flag gives 0.
    auto last = std::find(entered.rbegin(), entered.rend(), true);
    return static_cast<int>(entered.rend() - last);
}

// pos counts from 1 and must lie within the field. The rest moves one cell left and a dot fills
// the end, so both image and entered keep the field width: with pos 2, ABC.. becomes AC... in a
// field of 5.
void removeAt(Bytes& image, std::vector<bool>& entered, int pos) {
    image.erase(static_cast<size_t>(pos - 1), 1);
    image += Placeholder;
    entered.erase(entered.begin() + (pos - 1));
    entered.push_back(false);
}

}  // namespace

// Text is both preset and result; Value is set just for a NumericField. Nav is changed relative to
// what the caller left in it, less 1 for Up and plus 1 for Down or Enter, so it must be set before
// the call; End overwrites it.
void EditField(const Bytes& Prompt, int16_t Width, Bytes& Text, float& Value, int16_t Row, int16_t Col, int16_t Kind,
               int16_t& Nav) {
    if (Width < 1) pc::raise(pc::ErrIllegalCall);
    const bool numeric = Kind == NumericField;
    const int width = Width;
    const int promptLength = static_cast<int>(Prompt.size());
    const int fieldCol = Col + promptLength;

    Bytes undoImage;
    std::vector<bool> undoEntered;
    int undoCount = 0, undoPos = 0;
    int pos = 1;
    int count = 0;
    // Set when the next character typed takes a place that is already counted, so that count does
    // not grow a second time. It matters for numeric fields, as text fields recount from the flags
    // after each change.
    bool insertPending = false;

    Bytes image(static_cast<size_t>(width), Placeholder);
    std::vector<bool> entered(static_cast<size_t>(width), false);
    Bytes preset = Text;
    count = static_cast<int>(preset.size());
    if (numeric) {
        LibraryStatement([&] { Value = pc::numValue(preset); });
        if (Value > 0) {
            // A negative number has its minus sign in this place and keeps it.
            preset.erase(0, 1);  // the leading blank of the number text
            --count;
        } else if (Value == 0) {
            // A preset that reads as 0 starts the field empty, so a number can be typed without
            // deleting the 0 first.
            count = 0;
        }
    }
    const int shown = std::min(count, width);
    image.replace(0, static_cast<size_t>(shown), preset, 0, static_cast<size_t>(shown));
    std::fill(entered.begin(), entered.begin() + shown, true);
    // The cursor stands behind the preset, or on the last cell when the preset fills the field:
    // with width 5, 600 puts it at 4.
    pos = count < width ? count + 1 : width;

    // This reports the position but does not leave: the field is drawn and edited all the same.
    if (Row > 25 || Col + Width + promptLength > 80) {
        LibraryStatement([&] {
            pc::print(pc::cp("Fehler: Ausgabeposition X=") +
                      pc::numItem(static_cast<float>(Col + Width + promptLength)) +
                      "Y=" + pc::numItem(static_cast<float>(Row)));
        });
    }

    auto placeCursor = [&] { LibraryStatement([&] { pc::locate(Row, fieldCol + pos - 1); }); };
    auto showImage = [&] {
        LibraryStatement([&] { pc::printAt(Row, fieldCol, image); });
        // Printing the image moves the cursor away, so it has to be put back after each redraw.
        placeCursor();
    };

    LibraryStatement([&] { pc::printAt(Row, Col, Prompt); });
    LibraryStatement([&] { pc::printAt(Row, fieldCol, image); });
    LibraryStatement([] { pc::cursorShape(true, 7); });
    placeCursor();

    for (;;) {
        Bytes k;
        do {
            k = pc::inkey();
        } while (k.empty());

        bool finish = false, changed = false, moved = false;
        // Keys without a character of their own arrive as two bytes, a NUL and then the scan code.
        if (k.size() == 2 && k[0] == '\0') {
            switch (static_cast<unsigned char>(k[1])) {
            case 72:  // Up
                Nav = static_cast<int16_t>(Nav - 1);
                finish = true;
                break;
            case 80:  // Down
                Nav = static_cast<int16_t>(Nav + 1);
                finish = true;
                break;
            case 79:  // End
                Nav = NavEnd;
                finish = true;
                break;
            case 77:  // Right
                if (pos < width) ++pos, moved = true;
                break;
            case 75:  // Left
                if (pos > 1) --pos, moved = true;
                break;
            case 82:  // Insert
                // In a text field count < width means that the last cell is still a dot, so
                // cutting the image back to width loses no entered character. The new blank is
                // flagged as entered and belongs to the text.
                if (count < width && pos < width) {
                    image.insert(static_cast<size_t>(pos - 1), 1, ' ');
                    image.resize(static_cast<size_t>(width));
                    entered.insert(entered.begin() + (pos - 1), true);
                    entered.resize(static_cast<size_t>(width));
                    ++count;
                    insertPending = true;
                    changed = true;
                }
                break;
            case 83:  // Delete
                if (count > 0) {
                    removeAt(image, entered, pos);
                    --count;
                    if (pos > 1) insertPending = true;
                    changed = true;
                }
                break;
            case 71:  // Home
                // One state is kept for Esc, and each Home replaces it. Home on an empty field
                // stores a count of 0, after which Esc does nothing.
                undoImage = image;
                undoEntered = entered;
                undoCount = count;
                undoPos = pos;
                image.assign(static_cast<size_t>(width), Placeholder);
                entered.assign(static_cast<size_t>(width), false);
                count = 0;
                pos = 1;
                changed = true;
                break;
            default: break;
            }
        } else {
            const auto c = static_cast<unsigned char>(k[0]);
            if (c == 27) {  // Esc
                if (undoCount > 0) {
                    image = undoImage;
                    entered = undoEntered;
                    count = undoCount;
                    pos = undoPos;
                    changed = true;
                }
            } else if (c == 8) {  // Backspace
                if (pos > 1 && count > 0) {
                    // Stepping left first makes this the same removal as Delete, one cell earlier.
                    --pos;
                    removeAt(image, entered, pos);
                    --count;
                    changed = true;
                }
            } else if (c == 13) {  // Enter
                Nav = static_cast<int16_t>(Nav + 1);
                finish = true;
            } else if (c >= 32 && (!numeric || (c >= '+' && c <= '9')) && count <= width) {
                // Typing replaces the character under the cursor; on the last cell the cursor
                // stays, so further characters replace that one. The range from + to 9 admits the
                // digits and + , - . / but no blank or letter.
                image[static_cast<size_t>(pos - 1)] = static_cast<char>(c);
                entered[static_cast<size_t>(pos - 1)] = true;
                if (pos < width) ++pos;
                if (count < width && !insertPending) ++count;
                insertPending = false;
                changed = true;
            }
        }
        if (changed && !numeric) count = enteredLength(entered);

        if (finish) break;
        if (changed) showImage();
        else if (moved) placeCursor();
    }

    Text = image;
    // The whole width is blanked first, because the final text can be shorter than the dots it
    // replaces.
    LibraryStatement([&] { pc::printAt(Row, fieldCol, Bytes(static_cast<size_t>(width), ' ')); });
    if (numeric) {
        LibraryStatement([&] { Value = pc::numValue(Text); });
        // Rebuilding the text from the value drops the dots and restores the leading blank of a
        // positive number, which the next call with this text strips again.
        Text = pc::numText(Value);
        const Bytes digits = Text[0] == ' ' ? Text.substr(1) : Text;
        LibraryStatement([&] { pc::printAt(Row, fieldCol, digits); });
    } else {
        // count can still exceed width here if a preset longer than the field was left unchanged.
        Text = image.substr(0, static_cast<size_t>(std::min(count, width)));
        LibraryStatement([&] { pc::printAt(Row, fieldCol, Text); });
    }
}

void AskKey(float Col, float Row, const Bytes& Prompt, const Bytes& Allowed, Bytes& Key, float& Choice) {
    int row = 0, col = 0;
    LibraryStatement([&] {
        row = pc::cint(Row);
        col = pc::cint(Col);
    });
    // Two blank cells separate prompt and echo: a prompt of 10 characters at column 3 ends at 12,
    // and the key appears at 15.
    const int echoCol = col + static_cast<int>(Prompt.size()) + 2;
    LibraryStatement([&] { pc::printAt(row, col, Prompt); });
    for (;;) {
        Bytes k;
        do {
            k = pc::inkey();
            LibraryStatement([&] { pc::printAt(row, echoCol, k); });
        } while (k.empty());
        // The search is case-sensitive and the place counts from 1: in WZH the key Z gives 2. An
        // empty key would be found at the start of the set, which is why the loop above waits for
        // a real one.
        const size_t at = Allowed.find(k);
        Choice = at == Bytes::npos ? 0.0f : static_cast<float>(at + 1);
        if (Choice != 0) {
            Key = k;
            return;
        }
    }
}
