#include "shared.h"

namespace {
// Set by the first picture printout; from then on the library handles its own errors.
bool libraryHandler = false;
}  // namespace

void ShowRunError(int errorNumber) {
    pc::beep();
    if (errorNumber == pc::ErrDeviceFault) {
        pc::cls();
        pc::screenMode(0);
        pc::colorSwitch(DisplayColors.ColorFlag);
        pc::color(DisplayColors.ForeColor, DisplayColors.ColorFlag);
        pc::locate(11, 27);
        pc::printLine(pc::cp("BITTE DRUCKER EINSCHALTEN !"));
        while (pc::inkey().empty()) {}
        return;
    }
    pc::cls();
    pc::locate(12, 35);
    pc::print(pc::cp("Fehler = "));
    pc::printLine(pc::numItem(static_cast<float>(errorNumber)));
    pc::pause(3000);
}

void InstallLibraryHandler() { libraryHandler = true; }
void RemoveLibraryHandler() { libraryHandler = false; }
bool LibraryHandlerInstalled() { return libraryHandler; }

void LibraryStatement(const std::function<void()>& statement) {
    if (!libraryHandler) {
        statement();
        return;
    }
    try {
        statement();
    } catch (const pc::RunError& e) {
        OnLibraryError(e.number, statement);
    }
}

void OnLibraryError(int errorNumber, const std::function<void()>& statement) {
    // A printer that was off gets the failed output again once the user has pressed the key;
    // any other fault is shown and passed over, so that it cannot come round again.
    for (;;) {
        ShowRunError(errorNumber);
        if (errorNumber != pc::ErrDeviceFault) return;
        try {
            statement();
            return;
        } catch (const pc::RunError& e) {
            errorNumber = e.number;
        }
    }
}
