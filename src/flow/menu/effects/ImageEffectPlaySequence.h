#pragma once

#include "engine/tween/Tween.h"
#include "flow/menu/effects/ImageEffectPlayer.h"

namespace minnow {

/// Has an `ImageEffectPlayer` play several effects, one after the other.
class ImageEffectPlaySequence final : public Component {
public:
    /// One effect, and the wait before it.
    struct SequenceItem {
        static void Describe(Fields<SequenceItem>& fields);

        float delay = 0;  // seconds after the start of the one before
        Ref<UiEffect> effect;
        Ref<CustomImageEffectTweener> tweener;
    };

    static void Describe(Fields<ImageEffectPlaySequence>& fields);

    /// Starts over.
    void Play();

private:
    void OnEnable() override;
    void OnDisable() override { _effectTween.Kill(); }

    Ref<ImageEffectPlayer> _player;
    bool _playOnEnable = true;
    std::vector<SequenceItem> _sequence;

    Tween _effectTween;
};

}  // namespace minnow
