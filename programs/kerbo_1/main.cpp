/*
 * Runs the main menu in the terminal on one statically stored Program.
 */
#include "kerbo_1/kerbo_1.h"

int main(int argc, char** argv) {
    return pc::runTerminal(argc, argv, [] {
        static kerbo_1::Program p;
        kerbo_1::MainMenu(p);
    });
}
