#pragma once

#include "core/signals/TheSignal.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
}

namespace minnow {

class AnimationApplier;
class CharacterView;
class PopupStorage;
class ViewPresenter;

/// Starts the boss fight when the player first enters its trigger: music, a roar, and then the boss's bar.
class BossFightTrigger final : public Component {
public:
    static void Describe(Fields<BossFightTrigger>& fields);

    CharacterView& boss() const { return *_boss; }
    bool hasStarted() const { return _showed; }

    Ref<PopupStorage> popupStorage;
    TheSignal<> onComplete;  // the bar has been shown

private:
    void OnContactEnter(Collider& other) override;
    void ShowPopup();

    Ref<AudioSource> _audioSource;  // plays until the boss dies
    Ref<ViewPresenter> _view;
    Ref<CharacterView> _boss;
    Ref<AnimationApplier> _animation;
    float _showPopupDelay = 0;  // seconds

    bool _showed = false;
};

}  // namespace minnow
