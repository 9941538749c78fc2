#pragma once

#include <string>

#include "core/scenes/SceneConfig.h"

namespace engine {
class Sprite;
}

namespace minnow {

/// One level: its card in the menu, its scene, and how often it must be won.
class LevelConfig final : public DataObject {
public:
    static void Describe(Fields<LevelConfig>& fields);

    std::string id;  // the key of its saved progress
    std::string levelName;
    Ref<Sprite> icon;
    Ref<SceneConfig> sceneConfig;
    int stagesCount = 1;  // wins that complete a main level, or one loop of a loop level
};

}  // namespace minnow
