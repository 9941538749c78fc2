#pragma once

#include "core/Engine.h"
#include "core/lifetime/RunInstance.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Object.h"

namespace minnow {

/// The base of a component of which the run keeps the first, across scenes. Later ones remove their object.
/// A cross-scene module is the better way, and so each of these announces itself with an error.
template <class TSingleton>
class CrossSceneSingleton : public Component {
public:
    static Ref<TSingleton> instance() { return RunInstance<TSingleton>(); }

protected:
    virtual TSingleton& instanceGetter() = 0;

    void OnCreate() override {
        Ref<TSingleton>& current = RunInstance<TSingleton>();
        if (!current) {
            current = instanceGetter();
            KeepAcrossScenes(object());
        } else if (current != &instanceGetter()) {
            LogInfo("{}", TypeName(typeid(*current.get())));
            Destroy(object());
        }
        LogError("{}: Initialize Singleton", location());
    }
};

}  // namespace minnow
