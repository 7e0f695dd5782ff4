// The run-error handler of the calculation programs that share it: it shows the error; the
// caller then resumes where its own main menu is drawn.
#pragma once

namespace kerbo_4 {

void OnRunError(int errorNumber);

}  // namespace kerbo_4
