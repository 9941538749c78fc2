#include "core/lifetime/RoutineHost.h"

namespace minnow {

RoutineHost& RoutineHost::instance() {
    static Ref<RoutineHost> host;
    if (!host) {
        Object& object = Object::Create(TypeName<RoutineHost>());
        host = object.AddComponent<RoutineHost>();
        KeepAcrossScenes(object);
    }
    return *host;
}

RoutineHandle RoutineHost::StartRoutine(Owner owner, Routine routine) {
    return engine::StartRoutine(instance(), std::move(routine)).SetLink(owner);
}

}  // namespace minnow
