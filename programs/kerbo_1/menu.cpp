/*
 * Supplies this program's menu texts and routines to ground::RunProgramBody, which calls them back
 * as the user chooses. The hooks work on the one Program that MainMenu is given, held by reference
 * while the body runs.
 */
#include "kerbo_1/ground/programbody.h"
#include "kerbo_1/ground/skeleton.h"
#include "kerbo_1/kerbo_1.h"

namespace kerbo_1 {

namespace {

void ViewDevelopment(Program& p) {
    pc::screenMode(static_cast<int>(p.Display.GraphicsMode));
    pc::cls();
    pc::box(2, 2, p.Display.ScreenWidth - 2, p.Display.ScreenHeight - 2);
    DrawDevelopment(p);
    ground::WaitForViewKey();
    SetTextMode();
}

void PrintDevelopment(Program& p) {
    pc::screenMode(static_cast<int>(p.Display.GraphicsMode));
    pc::lprint("\x1b@");
    ground::AskPrinterOn();
    pc::cls();
    DrawDevelopment(p);
    PrintScreenPicture();
    SetTextMode();
}

}  // namespace

// Wipes PI and the display values too; the body sets these again before the menu goes on.
void ClearProgramData(Program& p) {
    p = Program{};
    ClearSharedBlock();
}

void MainMenu(Program& p) {
    ground::ProgramBody body{pc::cp("    Programm zur Berechnung der Zuschnittmaße"),
                             pc::cp("         für einen  'ANSCHNITT rund/rund'"),
                             {"Neuen Anschnitt berechnen        ( 1 )", "Abwicklungsgrafiken betrachten   ( 2 )",
                              "Berechnungsergebnisse ansehen    ( 3 )", "Abwicklungsgrafiken ausdrucken   ( 4 )",
                              "Berechnungsergebnisse ausdrucken ( 5 )", "Programm beenden                 ( 6 )"}};
    body.Pi = 3.14159f;
    body.MenuProgram = "lenkpult";
    // A run-time error in a picture routine skips its SetTextMode; this option brings text mode
    // back at the next clearing.
    body.TextModeAfterClearing = true;
    body.ClearProgramData = [&] { ClearProgramData(p); };
    body.EnterSystemData = [&] { EnterSystemData(p); };
    // ComputeDevelopment returns nothing, so only a run-time error keeps the results from being
    // marked ready.
    body.ComputeDevelopment = [&] {
        ComputeDevelopment(p);
        return true;
    };
    body.ViewPictures = [&] { ViewDevelopment(p); };
    body.ShowResults = [&] { ShowResults(p); };
    body.PrintPictures = [&] { PrintDevelopment(p); };
    body.PrintResults = [&] { PrintResults(p); };
    ground::RunProgramBody(p, body);
}

}  // namespace kerbo_1
