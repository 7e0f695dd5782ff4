/*
 * Runs the menu of the conical/conical cut: a set-up step and a menu round are handed to
 * RunMainMenu, and each round draws the menu, reads a choice and carries it out. A new computation
 * clears the data, takes the form's input, allocates the result tables and fills them.
 * ResultsReady becomes "99" only after that succeeds, and it opens choices 2 to 5.
 */
#include "kerbo_3.h"
#include "onrunerror.h"
#include "skeleton.h"

namespace kerbo_3 {

namespace {

constexpr float ProgramPi = 3.1416f;

void DrawMenu() {
    DrawMainMenu(pc::cp("Programm zur Berechnung der Abwicklungsmaße eines"),
                 "  Anschnittes konisch/konisch(rund)  (2teilig)",
                 {pc::cp("Neuen Übergang berechnen         ( 1 )"), "Abwicklungsgrafiken betrachten   ( 2 )",
                  "Berechnungsergebnisse ansehen    ( 3 )", "Berechnungsergebnisse ausdrucken ( 4 )",
                  "Bilder ausdrucken                ( 5 )", "Programm beenden                 ( 6 )"},
                 8, 19);
}

// Views and printouts only once there are results.
int ReadChoice(const Program& p) {
    for (;;) {
        // A 0, or a choice from 2 to 5 without results, is not returned and the question is asked
        // again.
        const int choice = ReadMenuChoice(21, pc::cp("Bitte wählen Sie (1/2/3/4/5/6) :"), "123456", 55);
        if (choice == 1 || choice == 6 || (choice != 0 && p.ResultsReady == "99")) return choice;
    }
}

// The old input is never kept: every computation starts from cleared data and the presets.
void NewComputation(Program& p) {
    // Clearing comes first because it replaces the whole Program, PI and Display included; the
    // form needs PI for its angles.
    ClearProgramData(p);
    p.PI = ProgramPi;
    InitDisplay(p.Display);
    EnterSystemData(p);
    if (p.InputState == "77") return;
    // The tables depend on T, which is known only once the form is done.
    kerbo_2::AllocateResults(p.Results, p.T);
    const bool failed = kerbo_2::ComputeDevelopment(p.Xc, p.Yc, p.Zc, p.DK1, p.DK2, p.H, p.DZ, p.BETA, p.ALPHA, p.T,
                                                    p.PI, p.Results, p.Display, ConeEntryRoot);
    if (!failed) p.ResultsReady = "99";
}

void Leave(Program& p) {
    ClearProgramData(p);
    // still running when it cannot be started: the menu and the error display need these again
    StartProgramOrSetUp("lenkpult.exe", [&] {
        InitDisplay(p.Display);
        p.PI = ProgramPi;
    });
}

void MenuRound(Program& p) {
    DrawMenu();
    switch (ReadChoice(p)) {
    case 1: NewComputation(p); break;
    case 2: kerbo_2::ShowDevelopments(p.Display, p.Results); break;
    case 3: ShowResults(p); break;
    case 4: PrintResults(p); break;
    case 5: PrintPictures(p); break;
    case 6: Leave(p); break;
    default: break;
    }
}

}  // namespace

void ClearProgramData(Program& p) {
    p = Program{};
    ClearSharedBlock();
}

void MainMenu(Program& p) {
    RunMainMenu(
        [&] {
            InitDisplay(p.Display);
            SetTextMode();
            ShowStartBanner();
            p.PI = ProgramPi;
            p.FormFeed = 12;
        },
        [&] { MenuRound(p); }, kerbo_2::OnRunError);
}

}  // namespace kerbo_3
