// The terminal front end.
#include "machine.h"

namespace pc {

int runTerminal(int, char**, const std::function<void()>& body) {
    body();
    return 0;
}

}  // namespace pc
