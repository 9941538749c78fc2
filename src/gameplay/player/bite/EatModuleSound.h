#pragma once

#include "engine/scene/Component.h"
#include "gameplay/combat/DamageInfo.h"

namespace engine {
class AudioSource;
}

namespace minnow {

/// Sounds the bites of the eat module above it, each sound in turn, and its swallows.
class EatModuleSound final : public Component {
public:
    static void Describe(Fields<EatModuleSound>& fields);

    void OnEat(Ref<BaseCombatCharacter> character);

private:
    void OnEnable() override;
    void OnDamage(const DamageInfo& bite);

    Ref<AudioSource> _eatSound;
    std::vector<Ref<AudioSource>> _audioSources;

    std::size_t _bitesHeard = 0;
};

}  // namespace minnow
