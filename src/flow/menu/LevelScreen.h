#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace minnow {

class StageNames;

/// The menu's card of the level that comes next.
class LevelScreen final : public Component {
public:
    static void Describe(Fields<LevelScreen>& fields);

private:
    void OnFirstFrame() override;

    Ref<StageNames> _stageNames;
    Ref<Text> _levelIndexLabel;
    Ref<Text> _levelNameLabel;
    Ref<Text> _levelStageLabel;
    Ref<Image> _levelIcon;
};

}  // namespace minnow
