/*
 * Runs the driver starter once in a terminal through pc::runTerminal.
 */
#include "monoro/monoro.h"

int main(int argc, char** argv) {
    return pc::runTerminal(argc, argv, [] {
        static monoro::Program p;
        monoro::StartDriver(p);
    });
}
