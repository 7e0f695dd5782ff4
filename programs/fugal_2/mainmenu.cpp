/*
 * Describes the program to the shared menu body: texts, screen rows and one callback for each
 * task. The callbacks all work on the same Program by reference, so results of a computation are
 * there for the later views and prints. Control then stays in RunProgramBody.
 */
#include "fugal_2/fugal_2.h"
#include "fugal_2/pictures.h"
#include "fugal_2/results.h"
#include "kerbo_1/programbody.h"

namespace fugal_2 {

void MainMenu(Program& p) {
    ProgramBody b;
    b.Title1 = pc::cp("Programm zur Berechnung der Abwicklungsmaße eines");
    b.Title2 = pc::cp("  Ubergangssegmentes `eckig auf eckig' (2teilig)");
    b.Entries = {pc::cp("Neuen Übergang berechnen         ( 1 )"), "Abwicklungsgrafiken betrachten   ( 2 )",
                 "Berechnungsergebnisse ansehen    ( 3 )", "Berechnungsergebnisse ausdrucken ( 4 )",
                 "Bilder ausdrucken                ( 5 )", "Programm beenden                 ( 6 )"};
    b.FirstEntryRow = 8;
    b.RuleRow = 19;
    b.PromptRow = 21;
    b.EchoCol = 55;
    b.Pi = 3.1416f;
    b.MenuProgram = "lenkpult.exe";
    b.PicturesFirst = false;
    b.ClearProgramData = [&] { ClearProgramData(p); };
    b.SetUp = [&] { SetUp(p); };
    b.EnterSystemData = [&] { EnterSystemData(p); };
    // Clearing replaces p with a new Program and so resets ArraysReady; the next computation then
    // allocates the tables again, while later ones reuse them.
    b.ComputeDevelopment = [&] {
        if (p.ArraysReady != 99) AllocateResults(p);
        ComputeDevelopment(p);
        return true;
    };
    b.ViewPictures = [&] { ShowDevelopments(p); };
    b.ShowResults = [&] { ShowResults(p); };
    b.PrintResults = [&] { PrintResults(p); };
    b.PrintPictures = [&] { PrintPictures(p); };
    RunProgramBody(p, b);
}

}  // namespace fugal_2
