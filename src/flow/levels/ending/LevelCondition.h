#pragma once

#include <vector>

#include "core/modules/IModule.h"
#include "core/signals/TheSignal.h"
#include "engine/scene/Object.h"

namespace minnow {

class CharacterView;

/// Wins the level when every fish of its target group is dead, those that are not active yet included.
class LevelCondition final : public Component, public ISceneModule {
public:
    static void Describe(Fields<LevelCondition>& fields);

    bool completed() const { return _completed; }
    const std::vector<Ref<CharacterView>>& charactesToKill() const { return _charactesToKill; }

    /// Announces the win and then saves it. A level is won only once.
    void Complete();

    TheSignal<> onComplete;  // its listeners still see the won level as the selected one

private:
    void OnEnable() override;
    void OnDie(Ref<CharacterView> character);

    Ref<Transform> _completeGroup;

    std::vector<Ref<CharacterView>> _charactesToKill;
    bool _completed = false;
};

}  // namespace minnow
