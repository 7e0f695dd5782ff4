// The program body: the six-choice menu over the transition's form, computation, pictures and
// listings.
#include "fugal_1/fugal_1.h"
#include "fugal_1/pictures.h"
#include "fugal_1/results.h"
#include "kerbo_1/programbody.h"

namespace fugal_1 {

void MainMenu(Program& p) {
    ProgramBody b;
    b.Title1 = pc::cp("Programm zur Berechnung der Abwicklungsmaße eines");
    b.Title2 = pc::cp("  Ubergangssegmentes `rund auf eckig'  (2teilig)");
    b.Entries = {pc::cp("Neuen Übergang berechnen         ( 1 )"), "Abwicklungsgrafiken betrachten   ( 2 )",
                 "Berechnungsergebnisse ansehen    ( 3 )",     "Berechnungsergebnisse ausdrucken ( 4 )",
                 "Bilder ausdrucken                ( 5 )",     "Programm beenden                 ( 6 )"};
    b.FirstEntryRow = 8;
    b.RuleRow = 19;
    b.PromptRow = 21;
    b.EchoCol = 55;
    b.Pi = 3.1416f;
    b.MenuProgram = "lenkpult.exe";
    b.PicturesFirst = false;
    b.ClearProgramData = [&] {
        p = Program{};
        ClearSharedBlock();
    };
    b.SetUp = [&] { p.Menu.FormFeed = 12; };
    b.EnterSystemData = [&] { EnterSystemData(p); };
    b.ComputeDevelopment = [&] {
        if (p.ArraysReady != 99) AllocateResults(p);
        p.N = pc::cint(p.T / 2.0 + 5);
        ComputeDevelopment(p);
        return true;
    };
    b.ViewPictures = [&] { ShowDevelopments(p); };
    b.ShowResults = [&] { ShowResults(p); };
    b.PrintPictures = [&] { PrintPictures(p); };
    b.PrintResults = [&] { PrintResults(p); };
    RunProgramBody(p.Menu, b);
}

}  // namespace fugal_1
