/*
 * Runs the main menu on a single static Program inside the terminal wrapper.
 */
#include "kerbo_5/kerbo_5.h"

int main(int argc, char** argv) {
    return pc::runTerminal(argc, argv, [] {
        static kerbo_5::Program p;
        kerbo_5::MainMenu(p);
    });
}
