#pragma once

#include "core/Engine.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace minnow {

/// Plays the colour and the transition of the effect on its object between two values.
class CustomImageEffectTweener final : public Component {
public:
    static void Describe(Fields<CustomImageEffectTweener>& fields);

    /// Starts over.
    void Play();
    Tween DoEffect(float start, float end, std::function<void(float)> setter);

private:
    void OnEnable() override;
    void OnDisable() override { _changeTween.Kill(); }

    bool _playOnEnable = false;
    float _delay = 0;     // seconds
    float _duration = 1;  // seconds of one way
    bool _pingPong = false;
    bool _looped = false;
    int _loops = 0;
    LoopType _loopType = LoopType::Restart;
    bool _colorFilter = false;
    Vector2 _colorIntensityRange{0};  // from, to
    bool _translationFilter = false;
    Vector2 _translationyRange{0};  // from, to

    Tween _changeTween;
};

}  // namespace minnow
