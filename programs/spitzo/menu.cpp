// The program body: the menu texts and the hooks of the six choices.
#include "kerbo_1/programbody.h"
#include "spitzo/spitzo.h"

namespace spitzo {

void ClearProgramData(Program& p) {
    p = Program{};
    ClearSharedBlock();
}

void MainMenu(Program& p) {
    ProgramBody b;
    b.Title1 = pc::cp("Programm zur Berechnung der Abwicklungsmaße eines");
    b.Title2 = pc::cp("       konischen Rohrüberganges  (2teilig)");
    b.Entries = {pc::cp("Neuen Übergang berechnen         ( 1 )"), "Abwicklungsgrafiken betrachten   ( 2 )",
                 "Berechnungsergebnisse ansehen    ( 3 )", "Berechnungsergebnisse ausdrucken ( 4 )",
                 "Bilder ausdrucken                ( 5 )", "Programm beenden                 ( 6 )"};
    b.FirstEntryRow = 8, b.RuleRow = 19, b.PromptRow = 21, b.EchoCol = 55;
    b.Pi = 3.1416f;
    b.MenuProgram = "lenkpult.exe";
    b.PicturesFirst = false;
    b.ClearProgramData = [&] { ClearProgramData(p); };
    b.SetUp = [&] { p.FormFeed = 12; };
    b.EnterSystemData = [&] { EnterSystemData(p); };
    b.ComputeDevelopment = [&] {
        if (p.ArraysReady != 99) AllocateResults(p);
        ComputeDevelopment(p, p.PI, p.Display);
        return true;
    };
    b.ViewPictures = [&] { ShowDevelopments(p); };
    b.ShowResults = [&] { ShowResults(p); };
    b.PrintPictures = [&] { PrintPictures(p); };
    b.PrintResults = [&] { PrintResults(p); };
    RunProgramBody(p, b);
}

}  // namespace spitzo
