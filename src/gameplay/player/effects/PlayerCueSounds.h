#pragma once

#include "core/modules/IModulesUser.h"
#include "engine/audio/AudioSource.h"

namespace minnow {

/// Lets the player hear a critical bite, a hit that the shield takes, and the start of a jump.
class PlayerCueSounds final : public Component, public ILocalContainerUser {
public:
    static void Describe(Fields<PlayerCueSounds>& fields);

private:
    void OnEnable() override;

    Ref<AudioSource> _crit;
    Ref<AudioSource> _shield;
    Ref<AudioSource> _jump;
};

}  // namespace minnow
