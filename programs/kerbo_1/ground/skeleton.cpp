/*
 * Draws the framed menu, turns single keys into choices and holds the endless loop in which a
 * program runs. ReadComputationChoice filters what ReadMenuChoice reads, and the prompts return
 * their answer or just wait, so nothing is kept here between calls. Control leaves RunMainMenu
 * only by an exception; run-time errors are caught there, which is why StartProgramOrSetUp throws
 * its error on after the set-up.
 */
#include "kerbo_1/ground/skeleton.h"

#include "kerbo_1/ground/frames.h"
#include "kerbo_1/ground/menustate.h"
#include "shared.h"

namespace ground {

void DrawMainMenu(const Bytes& Title1, const Bytes& Title2, const std::vector<Bytes>& Entries, int FirstEntryRow,
                  int RuleRow, int TitleCol) {
    pc::cls();
    DrawHalfBlockFrame();
    pc::printAt(2, TitleCol, Title1);
    pc::printAt(3, TitleCol, Title2);
    pc::printAt(4, 3, Bytes(75, '_'));
    int row = FirstEntryRow;
    for (const Bytes& entry : Entries) {
        pc::printAt(row, 22, entry);
        row += 2;
    }
    pc::printAt(RuleRow, 21, Bytes(39, '_'));
}

int ReadMenuChoice(int Row, const Bytes& Prompt, const Bytes& Keys, int EchoCol) {
    pc::printAt(Row, 22, Prompt);
    const Bytes key = pc::waitKey();
    // only a single character can be a choice; cursor and editing keys are two bytes
    const size_t at = key.size() == 1 ? Keys.find(key) : Bytes::npos;
    // The place counts from 0 and the choice from 1: with "123456" the key "4" is found at 3 and
    // gives 4.
    const int choice = at == Bytes::npos ? 0 : static_cast<int>(at) + 1;
    pc::locate(Row, EchoCol);
    pc::printLine(pc::numItem(static_cast<float>(choice)));
    return choice;
}

int ReadComputationChoice(int Row, int EchoCol, const Bytes& ResultsReady) {
    for (;;) {
        const int choice = ReadMenuChoice(Row, pc::cp("Bitte wählen Sie (1/2/3/4/5/6) :"), "123456", EchoCol);
        // 0 is tested apart from the mark; without that a wrong key would be returned as a choice
        // once results exist.
        if (choice == 1 || choice == 6 || (choice != 0 && ResultsReady == state::ResultsReady)) return choice;
    }
}

bool AskClearSystemData() {
    pc::cls();
    DrawHalfBlockFrame();
    Bytes key;
    float choice = 0;
    AskKey(22, 12, pc::cp("Alte Systemdaten löschen (J/N) ? :"), "jJnN", key, choice);
    return key == "j" || key == "J";
}

bool AskMainMenuOrCorrect() {
    pc::printAt(25, 4, "(K)orrigieren, (H)auptmenue [ K/H ] :");
    Bytes key;
    while (key != "K" && key != "k" && key != "H" && key != "h") key = pc::inkey();
    pc::printAt(25, 42, key);
    return key == "H" || key == "h";
}

void AskPrinterOn() {
    pc::cls();
    DrawHalfBlockFrame();
    pc::printAt(12, 22, " **** Drucker einschalten ****");
    pc::waitKey();
}

void WaitForViewKey() {
    pc::printAt(24, 30, "Bitte Taste druecken !");
    pc::waitKey();
}

void WaitForPageKey() {
    pc::printAt(23, 30, pc::cp("Bitte Taste drücken !"));
    pc::waitKey();
}

void ListInPages(int Last, int FirstRow, const std::function<void()>& NewPage,
                 const std::function<void(int i, int row)>& Line) {
    NewPage();
    int first = 0;
    for (int i = 0; i <= Last; ++i) {
        const int row = FirstRow + i - first;
        Line(i, row);
        // The test of Last keeps an empty page from following when the last line itself falls on
        // row 20.
        if (row == 20 && i < Last) {
            WaitForPageKey();
            first = i + 1;
            NewPage();
        }
    }
}

void StartProgramOrSetUp(const Bytes& Name, const std::function<void()>& SetUpAgain) {
    try {
        pc::runProgram(Name);
    } catch (const pc::RunError&) {
        SetUpAgain();
        throw;
    }
}

void RunMainMenu(const std::function<void()>& StartUp, const std::function<void()>& Menu,
                 const std::function<void(int)>& OnRunError) {
    bool started = false;
    for (;;) {
        try {
            // an error in the start-up does not start it again
            if (!started) {
                // Set before the call, as a StartUp that throws would never reach a line after it.
                started = true;
                StartUp();
            }
            for (;;) Menu();
        } catch (const pc::RunError& e) {
            OnRunError(e.number);
        }
    }
}

}  // namespace ground
