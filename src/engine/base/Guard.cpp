/*
 * Writes a failure to the log, under its owner's location if still alive.
 */
#include "engine/base/Guard.h"

#include "engine/base/Log.h"

namespace engine {

void ReportFailure(Owner owner, const char* what) {
    const Referable* culprit = owner.identity().target();
    LogError("{}: {}", culprit ? culprit->location() : "(destroyed)", what);
}

}  // namespace engine
