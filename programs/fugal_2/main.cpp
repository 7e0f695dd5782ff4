/*
 * Runs the menu on one static Program inside the terminal runner.
 */
#include "fugal_2/fugal_2.h"

int main(int argc, char** argv) {
    return pc::runTerminal(argc, argv, [] {
        static fugal_2::Program p;
        fugal_2::MainMenu(p);
    });
}
