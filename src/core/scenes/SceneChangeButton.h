#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace minnow {

/// Asks the loader for a scene when the button beside it is clicked.
class SceneChangeButton final : public Component {
public:
    static void Describe(Fields<SceneChangeButton>& fields);

private:
    void OnEnable() override;

    std::string _sceneName;
};

}  // namespace minnow
