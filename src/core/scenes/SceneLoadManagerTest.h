#pragma once

#include <string>

#include "core/scenes/SceneLoadManager.h"

namespace minnow {

/// A designer's tool: asks the loader for a scene.
class SceneLoadManagerTest final : public Component {
public:
    static void Describe(Fields<SceneLoadManagerTest>& fields) {
        fields.Data("_sceneName", &SceneLoadManagerTest::_sceneName).NotEmpty();
    }

    void Change() const { SceneLoadManager::instance()->ChangeScene(_sceneName); }

private:
    std::string _sceneName;
};

}  // namespace minnow
