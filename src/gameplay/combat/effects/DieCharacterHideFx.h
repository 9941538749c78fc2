#pragma once

#include "engine/tween/Tween.h"
#include "gameplay/combat/effects/CharacterDieFx.h"

namespace engine {
class ParticleSystem;
}

namespace minnow {

/// Shrinks a dead character away, and then switches it off.
class DieCharacterHideFx final : public CharacterDieFx {
public:
    static void Describe(Fields<DieCharacterHideFx>& fields);

private:
    void OnDisable() override;
    void OnDie() override;

    Ref<ParticleSystem> _particle;
    // Seconds of game time, in order.
    float _zoomOutDelay = 0;
    float _zoomOutDuration = 0;
    float _hideDelay = 0;

    Tween _sequence;
};

}  // namespace minnow
