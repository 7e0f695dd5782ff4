// The main menu, its frame and the small prompt screens that every calculation program has alike.
#pragma once

#include <functional>
#include <vector>

#include "pc.h"

namespace ground {

// Clears the screen and draws the framed menu: the two title lines at column TitleCol of rows 2
// and 3, the rule under them, the entries at column 22 on every second row from FirstEntryRow, and
// the short rule at RuleRow.
void DrawMainMenu(const pc::Bytes& Title1, const pc::Bytes& Title2, const std::vector<pc::Bytes>& Entries,
                  int FirstEntryRow, int RuleRow, int TitleCol = 15);

// Writes the prompt at column 22 of Row and takes one key without echo. The choice is the key's
// place in Keys, 0 for any other key; it is echoed as a number item at EchoCol and the line ends.
int ReadMenuChoice(int Row, const pc::Bytes& Prompt, const pc::Bytes& Keys, int EchoCol);

// The choice of the six-entry menu of a calculation program: 1 to 6, the views and printouts
// (2 to 5) only once ResultsReady is "99"; every refused key only writes the prompt again.
int ReadComputationChoice(int Row, int EchoCol, const pc::Bytes& ResultsReady);

// The question whether the old input goes, on a cleared and framed screen: true for "j" or "J".
bool AskClearSystemData();

// The question after the input forms, at row 25: true for "H" or "h", false for "K" or "k"; any
// other key is dropped without echo.
bool AskMainMenuOrCorrect();

// Asks for the printer to be switched on, on a cleared and framed screen, and waits for any key.
void AskPrinterOn();

// The key prompt under a picture view, then any key.
void WaitForViewKey();

// The key prompt under a page of results, then any key.
void WaitForPageKey();

// Lines 0 to Last from FirstRow down, a page at a time. NewPage clears and heads the screen; a page
// whose line on row 20 leaves lines over ends with the page key prompt, and the next page follows.
void ListInPages(int Last, int FirstRow, const std::function<void()>& NewPage,
                 const std::function<void(int i, int row)>& Line);

// Starts Name in place of this program. When it cannot be started, this one goes on: SetUpAgain
// gives the cleared data its start values before the run-time error goes on to the handler.
[[noreturn]] void StartProgramOrSetUp(const pc::Bytes& Name, const std::function<void()>& SetUpAgain);

// The frame of the main menu: StartUp once, then Menu over and over. A run-time error anywhere
// goes to OnRunError and abandons what was going on; Menu then starts again.
[[noreturn]] void RunMainMenu(const std::function<void()>& StartUp, const std::function<void()>& Menu,
                              const std::function<void(int)>& OnRunError);

}  // namespace ground
