/*
 * Hands the run-error number on unchanged to the shared error display.
 */
#include "kerbo_2/onrunerror.h"

#include "shared.h"

namespace kerbo_2 {

void OnRunError(int errorNumber) { ShowRunError(errorNumber); }

}  // namespace kerbo_2
