// The run-error handler of the conical cuts: the error shown, then the main menu.
#pragma once

namespace kerbo_2 {

void OnRunError(int errorNumber);

}  // namespace kerbo_2
