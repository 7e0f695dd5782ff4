/*
 * Runs the menu on one static program state inside pc::runTerminal.
 */
#include "fugal_1/fugal_1.h"

int main(int argc, char** argv) {
    return pc::runTerminal(argc, argv, [] {
        static fugal_1::Program p;
        fugal_1::MainMenu(p);
    });
}
