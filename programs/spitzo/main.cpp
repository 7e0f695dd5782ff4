/*
 * Runs the conical transition program's main menu in a terminal.
 */
#include "spitzo/spitzo.h"

int main(int argc, char** argv) {
    return pc::runTerminal(argc, argv, [] {
        static spitzo::Program p;
        spitzo::MainMenu(p);
    });
}
