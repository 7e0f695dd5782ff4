/*
 * Runs the main menu as a loop: each pass resets the state, draws the frame and the entries, reads
 * a choice and either returns or starts the chosen program. The steps share one Program object and
 * depend on their order, since the reset supplies the title that the frame prints. A run-time
 * error in any step is handled inside the loop, and the next pass builds the menu afresh.
 */
#include "lenkpult/lenkpult.h"

#include <cstdio>

namespace lenkpult {

void StartMenu(Program& p) {
    pc::cls();
    // Wipes Display and Title too, so both have to be filled in after this line.
    p = Program{};
    ClearSharedBlock();
    InitDisplay(p.Display);
    SetTextMode();
    p.Title = "KORVELIN";
}

void DrawMenuFrame(Program& p) {
    const Bytes rule(78, '\xc4');
    pc::cls();
    pc::printAt(1, 1, "\xda" + rule + "\xbf");
    pc::printAt(2, 1, "\xb3");
    pc::printAt(2, 80, "\xb3");
    pc::printAt(3, 1, "\xc3" + rule + "\xb4");
    for (int r = 4; r <= 21; ++r) {
        pc::printAt(r, 1, "\xb3");
        pc::printAt(r, 80, "\xb3");
    }
    pc::printAt(22, 1, "\xc3" + rule + "\xb4");
    pc::printAt(23, 1, "\xb3");
    pc::printAt(23, 80, "\xb3");
    // the bottom row gets no line end, so that the screen does not scroll
    pc::printAt(24, 1, "\xc0" + rule + "\xd9");
    pc::printAt(2, 32, p.Title);
    const pc::Date d = pc::today();
    char date[40];
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", d.day, d.month, d.year);
    // Ten characters from column 70 end in column 79, just short of the border in column 80.
    pc::printAt(23, 70, date);
}

void ShowMenuTexts() {
    struct Entry {
        int row, col;
        const char* text;
    };
    static const Entry entries[] = {
        {4, 5, "Hauptprogramme:"},
        {6, 5, "ANSCHNITTE"},
        {7, 5, "----------"},
        {8, 5, "[ 1 ]  =  rund/rund"},
        {9, 5, "[ 2 ]  =  rund/konisch"},
        {10, 5, "[ 3 ]  =  konisch/konisch (rund)"},
        {11, 5, "[ 4 ]  =  mit Schuh  rund/rund"},
        {12, 5, "[ 5 ]  =  als Übergang rund/rechteckig"},
        {15, 5, "[ 6 ]  =  KONEN"},
        {16, 5, "[ 7 ]  =  KRÜMMERSEGMENTE"},
        {6, 46, "ÜBERGÄNGE"},
        {7, 46, "---------"},
        {8, 46, "[ 8 ]  =  rund/rechteckig"},
        {9, 46, "[ 9 ]  =  rechteckig/rechteckig"},
        {19, 46, "[ 10 ]  =  ENDE "},
        {19, 5, "[    ] "},
    };
    for (const Entry& e : entries) {
        pc::locate(e.row, e.col);
        // An umlaut takes two bytes in the source but one cell on the screen, hence the conversion
        // before printing.
        pc::printLine(pc::cp(e.text));
    }
}

int16_t ReadChoice(Program& p) {
    for (;;) {
        p.Nav = NavStay;
        p.ChoiceText = " ";
        // the two places of the field are columns 7 and 8, inside the brackets
        EditField(" ", 2, p.ChoiceText, p.ChoiceValue, 19, 6, NumericField, p.Nav);
        // There is no earlier field to go back to, so leaving with Up opens the field again, even
        // when the number is valid.
        if (p.ChoiceValue <= 0 || p.ChoiceValue > EndChoice || p.Nav == NavUp) continue;
        // Rounding can still give 0: .5 passes the test above but becomes 0 and is asked again,
        // while .6 becomes 1.
        const int16_t choice = pc::cint(p.ChoiceValue);
        if (choice != 0) return choice;
    }
}

void OnRunError(int errorNumber) {
    pc::beep();
    if (errorNumber == pc::ErrFileNotFound || errorNumber == pc::ErrBadFileName) {
        pc::cls();
        pc::printAt(11, 21, pc::cp("AUFGERUFENES PROGRAMM NICHT GEFUNDEN !"));
        pc::printAt(13, 21, pc::cp("***   BITTE DIE DISKETTE WECHSELN   ***"));
        pc::waitKey();
    }
}

void MainMenu(Program& p) {
    for (;;) {
        try {
            StartMenu(p);
            DrawMenuFrame(p);
            ShowMenuTexts();
            const int16_t choice = ReadChoice(p);
            if (choice == EndChoice) return;
            // The end choice has already returned, so the index runs from 0 to 8; choice 5 starts
            // entry 4, kerbo_5.
            pc::runProgram(ProgramFiles[choice - 1]);
        } catch (const pc::RunError& e) {
            OnRunError(e.number);
        }
    }
}

}  // namespace lenkpult
