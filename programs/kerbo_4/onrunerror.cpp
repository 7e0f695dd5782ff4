/*
 * Passes the run-time error number straight to the shared error display.
 */
#include "kerbo_4/onrunerror.h"

#include "shared.h"

namespace kerbo_4 {

void OnRunError(int errorNumber) { ShowRunError(errorNumber); }

}  // namespace kerbo_4
