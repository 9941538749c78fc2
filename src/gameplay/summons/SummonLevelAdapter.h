#pragma once

#include "core/Engine.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace minnow {

class PlayerView;
class Summon;

/// Keeps a companion at three quarters of the player's size and speed.
class SummonLevelAdapter final : public Component {
public:
    static void Describe(Fields<SummonLevelAdapter>& fields);

    void Actualize();

private:
    void OnEnable() override;

    Ref<Summon> _summon;
    Ref<Transform> _scaleModel;
    Ref<PlayerView> _player;

    Tween _actualizeTween;
};

}  // namespace minnow
