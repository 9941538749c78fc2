/*
 * Has the container supply the starter and then sign the controller up, and ends its listening on
 * disposal.
 */
#include "core/injection/InjectableController.h"

#include "core/injection/InjectStarter.h"

namespace minnow {

void InjectableController::Describe(Fields<InjectableController>& fields) {
    fields.Inject(&InjectableController::_injectStarter);
    fields.InjectMethod(&InjectableController::Inject);
}

void InjectableController::Dispose() {
    // Comes first, so `OnDispose` runs with the listeners already off.
    ReleaseListeners();
    _destroyed = true;
    OnDispose();
}

}  // namespace minnow
