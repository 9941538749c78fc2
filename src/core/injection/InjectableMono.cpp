/*
 * Has injection supply the starter, which `Inject` needs to sign the component up.
 */
#include "core/injection/InjectableMono.h"

#include "core/injection/InjectStarter.h"

namespace minnow {

void InjectableMono::Describe(Fields<InjectableMono>& fields) {
    fields.Inject(&InjectableMono::_injectStarter);
    fields.InjectMethod(&InjectableMono::Inject);
}

}  // namespace minnow
