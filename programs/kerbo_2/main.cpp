/*
 * Runs the main menu inside the terminal, on one static Program that lives as long as the process.
 */
#include "kerbo_2/kerbo_2.h"

int main(int argc, char** argv) {
    return pc::runTerminal(argc, argv, [] {
        static kerbo_2::Program p;
        kerbo_2::MainMenu(p);
    });
}
