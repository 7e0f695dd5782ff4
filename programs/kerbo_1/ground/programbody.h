// The body every calculation program with the six-choice menu shares: the start-up, the framed
// menu read as one key, the new computation (clearing question, input forms, computation), the
// views and printouts once results exist, and the way out to the program menu.
//
// How a program is made on this ground. The ground lives in programs/kerbo_1/ground/, in
// namespace ground, built as the one library kerbo_1_ground; a program names each of its types
// and routines with ground:: where it uses them.
// - Its one struct embeds ground::MenuState (kerbo_1/ground/menustate.h) and ground::OrderData
//   (kerbo_1/ground/orderdata.h), beside its own input, results and the value texts of its form
//   fields.
// - Its system-data form is a FormPage per page over a table of FormField
//   (kerbo_1/ground/fieldwalk.h), with the Store and Refused hooks (and Opening where a field sets
//   its text afresh). The pages, the order data (ground::EnterOrderData with its OrderData, or a
//   variant's wrapper such as kerbo_5::EnterOrderData, always named with its namespace) and the
//   K/H question run through WalkFormPages; a form whose flow differs walks single pages with
//   WalkFormPage and asks AskMainMenuOrCorrect (kerbo_1/ground/skeleton.h) itself.
// - Its MainMenu fills a ProgramBody: the menu texts and places (the two-half programs take them
//   from UseHalvesMenu, kerbo_2/halvesmenu.h), pi, the program menu's file name, the clearing hook
//   and the hooks of the choices (the form, the computation, the views, the result screens and
//   the two printouts), and hands it to RunProgramBody with its MenuState. Its computation shows
//   nothing: it returns what happened, and the computation hook shows it (the two-half programs
//   through kerbo_2::ComputeHalves, kerbo_2/halvesmenu.h).
// - It links kerbo_1_ground (body, walker, menu and prompts, order data, frames and MinMax), plus
//   the libraries of the pieces it reuses from the other programs (the README names them).
// - Its tests take the kit in tests/kit/, whose README says how a program is tested.
#pragma once

#include <array>
#include <functional>

#include "kerbo_1/ground/menustate.h"
#include "pc.h"

namespace ground {

struct ProgramBody {
    pc::Bytes Title1, Title2;           // the menu's title lines
    std::array<pc::Bytes, 6> Entries;   // the texts of choices 1 to 6
    int FirstEntryRow = 7, RuleRow = 18, PromptRow = 20, EchoCol = 54, TitleCol = 15;
    float Pi = 0;                       // set at start and with every clearing
    pc::Bytes MenuProgram;              // started by choice 6
    // true: a new input after a completed one asks whether the old data go; false: every new
    // input starts from cleared data.
    bool ClearingQuestion = true;
    bool TextModeAfterClearing = false;  // the clearing sets the text mode and colours again
    bool PicturesFirst = true;           // choice 4 prints the pictures, 5 the results; else swapped

    std::function<void()> ClearProgramData;  // every variable, the library's shared block too
    std::function<void()> SetUp;             // more start values after start-up and clearing (may be empty)
    std::function<void()> EnterSystemData;
    std::function<bool()> ComputeDevelopment;  // true when the results may be viewed and printed
    std::function<void()> ViewPictures, ShowResults, PrintPictures, PrintResults;
};

// The run-error handler of every calculation program: the error shown, then the menu again.
void OnRunError(int errorNumber);

// The banner once, then the menu over and over; a run-time error goes to OnRunError and the menu
// comes again.
[[noreturn]] void RunProgramBody(MenuState& State, const ProgramBody& Body);

}  // namespace ground
