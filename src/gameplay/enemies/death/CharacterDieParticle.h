#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace minnow {

/// Plays particles when the nearest `IDieSignalSender` on or above its object is gone.
class CharacterDieParticle final : public Component {
public:
    static void Describe(Fields<CharacterDieParticle>& fields);

private:
    void OnEnable() override;

    Ref<ParticleSystem> _particle;
};

}  // namespace minnow
