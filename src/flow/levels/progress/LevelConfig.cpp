/*
 * Names a level's content fields and the limits they must keep.
 */
#include "flow/levels/progress/LevelConfig.h"

#include "engine/ui/images/Sprite.h"

namespace minnow {

void LevelConfig::Describe(Fields<LevelConfig>& fields) {
    fields.Data("id", &LevelConfig::id).NotEmpty();
    fields.Data("levelName", &LevelConfig::levelName).NotEmpty();
    fields.Data("icon", &LevelConfig::icon);
    fields.Data("sceneConfig", &LevelConfig::sceneConfig);
    // With 0 stages, a saved record without a single win would already count as completed.
    fields.Data("stagesCount", &LevelConfig::stagesCount).AtLeast(1);
}

}  // namespace minnow
