#include "kerbo_1/ground/programbody.h"
#include "kerbo_2/halvesmenu.h"
#include "kerbo_5/kerbo_5.h"
#include "kerbo_5/pictures.h"
#include "kerbo_5/results.h"

namespace kerbo_5 {

void MainMenu(Program& p) {
    ground::ProgramBody body;
    kerbo_2::UseHalvesMenu(body);
    body.Title1 = pc::cp("Programm zur Berechnung der Abwicklungsmaße eines Rohranschnittes");
    body.Title2 = "  als Ubergangssegment `rund auf eckig' ausgebildet   (2teilig)";
    body.TitleCol = 8;
    body.Pi = 3.14159f;
    body.MenuProgram = "lenkpult.exe";
    body.ClearProgramData = [&] {
        p = Program{};
        ClearSharedBlock();
    };
    body.EnterSystemData = [&] { EnterSystemData(p); };
    body.ComputeDevelopment = [&] {
        // a computation that fails leaves the input state as it was before the form
        try {
            ComputeDevelopment(p);
        } catch (const pc::RunError&) {
            p.InputState = p.InputStateBeforeForm;
            throw;
        }
        return true;
    };
    body.ViewPictures = [&] { ShowDevelopments(p); };
    body.ShowResults = [&] { ShowResults(p); };
    body.PrintResults = [&] { PrintResults(p); };
    body.PrintPictures = [&] { PrintPictures(p); };
    ground::RunProgramBody(p, body);
}

}  // namespace kerbo_5
