#pragma once

#include "core/modules/IModulesUser.h"
#include "core/signals/TheSignal.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace minnow {

class PauseManager;

/// An overlay that stops the game to say one thing, until it is tapped or told to hide.
/// The newer of a show and a hide abandons the older.
class TutorialMask : public Component, public ISceneModulesUser {
public:
    static void Describe(Fields<TutorialMask>& fields);

    Text& label() const { return *_label; }

    /// Stays off screen for `delay` seconds, then pauses the scene, calls `onStart` and fades in.
    Tween ShowMask(float delay = 0, TweenCallback onStart = {});
    /// Lets the game go on at once, and fades out.
    Tween HideMask();
    /// Leaves the mask as it is for `showTime` seconds first.
    Tween HideMask(float showTime);

    TheSignal<> onHide;  // it has faded out and is switched off

private:
    void OnDestroy() override;

    /// Empty in a scene that has none.
    Ref<PauseManager> pauseManager() const;
    void Appear(const TweenCallback& onStart);
    void Disappear();
    /// Ends the transition under way, the pause and the wait for a tap.
    void Release();

    bool _skipOnTap = true;
    Ref<Object> _externalMask;  // optional; on screen along with the mask
    Ref<Text> _label;

    Tween _transition;
    Tween _delayedHide;
};

// Each mask of a level has a class of its own, by which it is bound.

/// Greets the player.
class GuideMask final : public TutorialMask, public ISceneModule {};

/// Points out prey.
class TutorialCatchMask final : public TutorialMask, public ISceneModule {};

/// Points out a fish that bites back.
class TutorialDangerMask final : public TutorialMask, public ISceneModule {};

/// Points out an order.
class TutorialOrderMask final : public TutorialMask, public ISceneModule {};

}  // namespace minnow
