/*
 * Fills in the menu of the two-half programs and runs their computation between a wait screen and
 * its messages. ComputeHalves turns the outcome into a plain yes or no for the caller, or leaves
 * by an exception when the program has to end. The notes are printed at the cursor before the
 * outcome is looked at, so a message that clears the screen replaces them.
 */
#include "kerbo_2/halvesmenu.h"

#include "kerbo_1/ground/frames.h"

namespace kerbo_2 {

pc::Bytes HalvesTitle1() { return pc::cp("Programm zur Berechnung der Abwicklungsmaße eines"); }

void UseHalvesMenu(ground::ProgramBody& Body) {
    Body.Entries = {pc::cp("Neuen Übergang berechnen         ( 1 )"), "Abwicklungsgrafiken betrachten   ( 2 )",
                    "Berechnungsergebnisse ansehen    ( 3 )",         "Berechnungsergebnisse ausdrucken ( 4 )",
                    "Bilder ausdrucken                ( 5 )",         "Programm beenden                 ( 6 )"};
    Body.FirstEntryRow = 8;
    Body.RuleRow = 19;
    Body.PromptRow = 21;
    Body.EchoCol = 55;
    Body.PicturesFirst = false;
}

// Told is a reference that is read only after Compute has run, so Compute can fill the same object
// while it works.
bool ComputeHalves(const std::function<DevelopmentOutcome()>& Compute, const ComputationNotes& Told, int16_t T) {
    ShowWaitScreen();
    DevelopmentOutcome outcome;
    try {
        outcome = Compute();
    } catch (const pc::RunError&) {
        // Notes gathered before the error would be lost if it passed straight on; the rethrow
        // leaves its handling to the caller.
        TellNotes(Told);
        throw;
    }
    TellNotes(Told);
    switch (outcome) {
    case DevelopmentOutcome::NoClosedDevelopment: ShowNoDevelopment(); return false;
    // This call never returns, so the case cannot run on into the next one.
    case DevelopmentOutcome::HalvesUneven: StopOnUnevenHalves(T);
    case DevelopmentOutcome::Developed: break;
    }
    return true;
}

void ShowWaitScreen() {
    pc::cls();
    ground::DrawHalfBlockFrame();
    pc::printAt(12, 30, "*** BITTE WARTEN ***");
}

void TellNotes(const ComputationNotes& Told) {
    for (int k = 0; k < Told.WideningBody; ++k) pc::printLine("Fehler:rk2>rk1 !!!!");
    if (Told.OddDivisions) pc::print(" **** Teilung nicht durch 2 teilbar ****");
}

void ShowNoDevelopment() {
    pc::cls();
    pc::printAt(12, 20, pc::cp("Keine geschlossene Abwicklung möglich !!!"));
    pc::printAt(13, 20, pc::cp(" ---> VS, DZ oder DELTA kleiner wählen"));
    pc::printAt(23, 30, pc::cp("Bitte Taste drücken !"));
    // An empty inkey means that no key is waiting, so this polls until one arrives.
    while (pc::inkey().empty()) {}
}

void StopOnUnevenHalves(int16_t N) {
    pc::printLine(pc::cp(" Datenfeld läßt sich nicht in gleichgroße Blöcke teilen"));
    // the point count and the two halves asked for
    pc::Bytes second = " Feldelemente = " + pc::numItem(static_cast<float>(N) + 1);
    // Pads to the next 14-column print zone, as a comma in a BASIC PRINT does: 20 characters get 8
    // blanks, and a length of exactly 28 gets a full 14.
    second += pc::Bytes(14 - second.size() % 14, ' ');
    pc::printLine(second + pc::cp("Anzahl der Blöcke = ") + pc::numItem(2));
    // ProgramEnd is thrown outside the try block of ComputeHalves, so the notes are not told a
    // second time.
    throw pc::ProgramEnd{};
}

}  // namespace kerbo_2
