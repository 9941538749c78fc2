/*
 * Creates the host on first use, stores it in the run's slot and starts routines on it.
 */
#include "core/lifetime/RoutineHost.h"

#include "core/lifetime/RunInstance.h"

namespace minnow {

RoutineHost& RoutineHost::instance() {
    Ref<RoutineHost>& host = RunInstance<RoutineHost>();
    if (!host) {
        Object& object = Object::Create(TypeName<RoutineHost>());
        host = object.AddComponent<RoutineHost>();
        KeepAcrossScenes(object);
    }
    return *host;
}

RoutineHandle RoutineHost::StartRoutine(Owner owner, Routine routine) {
    // The qualified name matters: a plain `StartRoutine` would find this class's own member.
    return engine::StartRoutine(instance(), std::move(routine)).SetLink(owner);
}

}  // namespace minnow
