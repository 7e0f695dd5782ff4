/*
 * Runs the main menu on the terminal over one static Program.
 */
#include "kerbo_3/kerbo_3.h"

int main(int argc, char** argv) {
    return pc::runTerminal(argc, argv, [] {
        static kerbo_3::Program p;
        kerbo_3::MainMenu(p);
    });
}
