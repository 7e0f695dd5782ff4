#include "kerbo_1/ground/programbody.h"

#include "kerbo_1/ground/skeleton.h"
#include "shared.h"

using pc::Bytes;

namespace ground {

namespace {

// The values every start and every clearing of the program data set.
void SetUp(MenuState& s, const ProgramBody& b) {
    s.PI = b.Pi;
    InitDisplay(s.Display);
    // only the clearing question reads the input state before the form sets it
    if (b.ClearingQuestion) s.InputState = state::NoInput;
    if (b.SetUp) b.SetUp();
}

void StartUp(MenuState& s, const ProgramBody& b) {
    InitDisplay(s.Display);
    SetTextMode();
    ShowStartBanner();
    SetUp(s, b);
}

void SetUpAfterClearing(MenuState& s, const ProgramBody& b) {
    SetUp(s, b);
    if (b.TextModeAfterClearing) SetTextMode();
}

void ClearAndSetUp(MenuState& s, const ProgramBody& b) {
    b.ClearProgramData();
    SetUpAfterClearing(s, b);
}

void NewComputation(MenuState& s, const ProgramBody& b) {
    // old results must not stay viewable once the input may change
    s.ResultsReady.clear();
    if (!b.ClearingQuestion) {
        ClearAndSetUp(s, b);
    } else if (s.InputState == state::InputCompleted && AskClearSystemData()) {
        pc::printAt(22, 7, Bytes(25, ' '));
        ClearAndSetUp(s, b);
    }
    b.EnterSystemData();
    if (s.InputState == state::NoInput) return;
    if (b.ComputeDevelopment()) s.ResultsReady = state::ResultsReady;
}

void Leave(MenuState& s, const ProgramBody& b) {
    b.ClearProgramData();
    // still running when it cannot be started: the menu and the error display need these again
    StartProgramOrSetUp(b.MenuProgram, [&] { SetUpAfterClearing(s, b); });
}

void MenuRound(MenuState& s, const ProgramBody& b) {
    DrawMainMenu(b.Title1, b.Title2, {b.Entries.begin(), b.Entries.end()}, b.FirstEntryRow, b.RuleRow, b.TitleCol);
    const auto& print4 = b.PicturesFirst ? b.PrintPictures : b.PrintResults;
    const auto& print5 = b.PicturesFirst ? b.PrintResults : b.PrintPictures;
    switch (ReadComputationChoice(b.PromptRow, b.EchoCol, s.ResultsReady)) {
    case 1: NewComputation(s, b); break;
    case 2: b.ViewPictures(); break;
    case 3: b.ShowResults(); break;
    case 4: print4(); break;
    case 5: print5(); break;
    case 6: Leave(s, b); break;
    default: break;
    }
}

}  // namespace

void OnRunError(int errorNumber) { ShowRunError(errorNumber); }

void RunProgramBody(MenuState& s, const ProgramBody& b) {
    RunMainMenu([&] { StartUp(s, b); }, [&] { MenuRound(s, b); }, OnRunError);
}

}  // namespace ground
