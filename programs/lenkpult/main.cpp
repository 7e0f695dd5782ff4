/*
 * Runs the package's program menu in a terminal through pc::runTerminal.
 */
#include "lenkpult/lenkpult.h"

int main(int argc, char** argv) {
    return pc::runTerminal(argc, argv, [] {
        static lenkpult::Program p;
        lenkpult::MainMenu(p);
    });
}
