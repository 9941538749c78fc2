#pragma once

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace minnow {

class CharacterDieEffect;
class CharacterView;

/// Sees a boss off, since nobody swallows one.
class BossDieAnimation final : public Component {
public:
    static void Describe(Fields<BossDieAnimation>& fields);

private:
    void OnEnable() override;
    void OnDie();

    Ref<CharacterView> _boss;
    Ref<ParticleSystem> _particle;
    Ref<AudioSource> _audio;
    Ref<CharacterDieEffect> _dieEffect;
};

}  // namespace minnow
