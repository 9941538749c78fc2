/*
 * Declares a component that needs a PlayerLevelModule in its container and an audio source set in
 * its data.
 */
#pragma once

#include "core/modules/IModulesUser.h"

namespace engine {
class AudioSource;
}

namespace minnow {

/// Sounds each new level.
class LevelUpSound final : public Component, public ILocalContainerUser {
public:
    static void Describe(Fields<LevelUpSound>& fields);

private:
    void OnEnable() override;

    Ref<AudioSource> _source;
};

}  // namespace minnow
