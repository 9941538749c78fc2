#pragma once

#include "core/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Object.h"

namespace minnow {

/// The base of a component of which the run keeps the first, across scenes. Later ones remove their object.
/// A cross-scene module is the better way, and so each of these announces itself with an error.
template <class TSingleton>
class CrossSceneSingleton : public Component {
public:
    static Ref<TSingleton> instance() { return _instance; }

protected:
    virtual TSingleton& instanceGetter() = 0;

    void OnCreate() override {
        if (!_instance) {
            _instance = instanceGetter();
            KeepAcrossScenes(object());
        } else if (_instance != &instanceGetter()) {
            LogInfo("{}", TypeName(typeid(*_instance.get())));
            Destroy(object());
        }
        LogError("{}: Initialize Singleton", location());
    }

private:
    static inline Ref<TSingleton> _instance;
};

}  // namespace minnow
