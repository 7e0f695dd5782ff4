/*
 * Starts the terminal runtime and runs the main menu on one static Program.
 */
#include "kerbo_4/kerbo_4.h"

int main(int argc, char** argv) {
    return pc::runTerminal(argc, argv, [] {
        static kerbo_4::Program p;
        kerbo_4::MainMenu(p);
    });
}
