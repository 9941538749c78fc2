#pragma once

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace minnow {

class LevelCondition;
class PlayerView;

/// Closes the popup on its object for good once the level is won or lost.
class LevelCompletePopupBlocker final : public Component {
public:
    static void Describe(Fields<LevelCompletePopupBlocker>& fields);

private:
    void OnEnable() override;
    void Block();

    Ref<LevelCondition> _levelCondition;
    Ref<PlayerView> _playerView;
};

}  // namespace minnow
