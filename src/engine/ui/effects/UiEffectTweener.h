#pragma once

#include "engine/ui/effects/UiEffect.h"

namespace engine {

/// Runs the transition of the effect on its object from 0 to 1, once or again and again.
class UiEffectTweener final : public Component {
public:
    static void Describe(Fields<UiEffectTweener>& fields);

    /// Goes on from where it stands.
    void Play() { _playing = true; }
    void Stop() { _playing = false; }
    void ResetTime();
    bool isPlaying() const { return _playing; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void Show() const;

    float _duration = 1;  // seconds
    float _interval = 0;  // seconds of rest between loops
    bool _loop = false;
    bool _playOnEnable = true;
    bool _unscaled = false;
    bool _playing = false;
    float _time = 0;
};

}  // namespace engine
