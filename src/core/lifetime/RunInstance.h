#pragma once

#include "core/Engine.h"
#include "engine/base/Ref.h"
#include "engine/scene/RunScoped.h"

namespace minnow {

/// The reference to the run's one `T`, kept by the running world so that no run sees another's. Empty until
/// somebody sets it.
template <class T>
Ref<T>& RunInstance() {
    struct Slot {
        Ref<T> target;
    };
    return RunScoped<Slot>().target;
}

}  // namespace minnow
