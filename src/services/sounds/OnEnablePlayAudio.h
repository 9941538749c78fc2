#pragma once

#include "core/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"

namespace minnow {

/// Plays its object's audio source whenever it is switched on.
class OnEnablePlayAudio final : public Component {
public:
    static void Describe(Fields<OnEnablePlayAudio>& fields) { fields.Requires<AudioSource>(); }

private:
    void OnEnable() override { GetComponent<AudioSource>()->Play(); }
};

}  // namespace minnow
