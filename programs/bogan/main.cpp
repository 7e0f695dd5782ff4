/*
 * Runs the main menu on a single Program in static storage.
 */
#include "bogan/bogan.h"

int main(int argc, char** argv) {
    return pc::runTerminal(argc, argv, [] {
        static bogan::Program p;
        bogan::MainMenu(p);
    });
}
