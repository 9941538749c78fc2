#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "gameplay/player/effects/LowHpEffect.h"

namespace engine {
class AudioSource;
}

namespace minnow {

/// A heartbeat while health is low, which grows louder as it falls.
class LowHpSound final : public LowHpEffect {
public:
    static void Describe(Fields<LowHpSound>& fields);

private:
    void OnStart() override;
    void OnStop() override;
    void OnStillLow() override;
    float volume() const;
    /// Ends the fades before it.
    Tween FadeTo(float volume);

    Ref<AudioSource> _source;
    float _fadeDuration = 0;           // seconds of game time
    Vector2 _volumeRange{0.3f, 0.5f};  // in either order

    Tween _volumeFade;
    Tween _activationFade;
};

}  // namespace minnow
