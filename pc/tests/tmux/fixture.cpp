// A small program for the terminal test: text with umlauts and box characters, the codes of the
// keys it reads, then a line in graphics mode until a key ends it. "r" starts the program anew,
// "b" a program file that cannot run, "p" a printout larger than a pipe holds. With "ask" after
// the file for its process number it shows a key prompt first.
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <string>

#include "pc.h"
#include "shared.h"

namespace {

std::string codeOf(const pc::Bytes& k) {
    if (k.size() == 2) return "0+" + std::to_string(static_cast<unsigned char>(k[1]));
    return std::to_string(static_cast<unsigned char>(k[0]));
}

}  // namespace

int main(int argc, char** argv) {
    return pc::runTerminal(argc, argv, [&] {
        if (argc > 1) {  // where the test finds the process
            if (FILE* f = std::fopen(argv[1], "w")) {
                std::fprintf(f, "%d\n", static_cast<int>(getpid()));
                std::fclose(f);
            }
        }
        if (argc > 2 && std::strcmp(argv[2], "ask") == 0) {
            pc::cursorShape(true);
            Bytes key;
            float choice = 0;
            AskKey(10, 12, "Weiter [ W ] :", "wW", key, choice);
        }
        pc::color(14, 1);
        pc::printAt(1, 1, pc::cp("Grüße: äöü ÄÖÜ ß ╔═╗ │█│ ") + "\x01");  // the smiley of code 1
        pc::color(7, 0);
        pc::printAt(2, 1, "g Grafik, q Ende, Ausstattung " + std::to_string(pc::equipmentWord()));
        for (int count = 1;; ++count) {
            pc::Bytes k = pc::waitKey();
            pc::printAt(3, 1, "Taste: " + codeOf(k) + "     ");
            pc::printAt(4, 1, "Zahl: " + std::to_string(count));
            if (k == "q") return;
            if (k == "g") break;
            try {
                if (k == "r") pc::runProgram("termfix");
                if (k == "b") pc::runProgram("termbad");
                if (k == "p") {
                    pc::printAt(5, 1, "Drucken   ");
                    pc::pause(1);  // shown before the printer is waited for
                    pc::lprintWidth(255);
                    for (int i = 0; i < 64; ++i) pc::lprint(pc::Bytes(65536, 'x'));
                }
            } catch (const pc::RunError& e) {
                pc::printAt(5, 1, "Fehler " + std::to_string(e.number));
            }
        }
        pc::screenMode(2);
        pc::line(0, 96, 639, 96);
        pc::printAt(1, 1, "Grafik");
        pc::waitKey();
    });
}
