#include "kerbo_2/halvesmenu.h"

namespace kerbo_2 {

pc::Bytes HalvesTitle1() { return pc::cp("Programm zur Berechnung der Abwicklungsmaße eines"); }

void UseHalvesMenu(ground::ProgramBody& Body) {
    Body.Entries = {pc::cp("Neuen Übergang berechnen         ( 1 )"), "Abwicklungsgrafiken betrachten   ( 2 )",
                    "Berechnungsergebnisse ansehen    ( 3 )",     "Berechnungsergebnisse ausdrucken ( 4 )",
                    "Bilder ausdrucken                ( 5 )",     "Programm beenden                 ( 6 )"};
    Body.FirstEntryRow = 8;
    Body.RuleRow = 19;
    Body.PromptRow = 21;
    Body.EchoCol = 55;
    Body.PicturesFirst = false;
}

}  // namespace kerbo_2
