#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/content/DataObject.h"
#include "engine/content/Fields.h"

namespace minnow {

/// Lets content point at a scene without loading it.
class SceneConfig final : public DataObject {
public:
    static void Describe(Fields<SceneConfig>& fields) {
        fields.Data("sceneName", &SceneConfig::sceneName).NamesScene();
        fields.Shorthand("sceneName");
    }

    std::string sceneName;
};

}  // namespace minnow
