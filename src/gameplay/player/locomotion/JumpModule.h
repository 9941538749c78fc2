#pragma once

#include <functional>

#include "core/modules/IModulesUser.h"
#include "core/signals/TheSignal.h"

namespace minnow {

class AnimationApplier;
class JumpConfig;

/// Throws the player in an arc to a landing point. Nothing steers or pushes it on the way.
class JumpModule final : public Component, public ILocalModule, public ILocalContainerUser {
public:
    static void Describe(Fields<JumpModule>& fields);

    /// Lands facing as `destination` does. In mid-jump it does nothing, and `onComplete` is never called.
    void Jump(const Transform& destination, std::function<void()> onComplete = {});
    bool isJumping() const { return _isJumping; }

    TheSignal<> onJump;
    TheSignal<> onLand;  // at the destination, before the jump's own `onComplete`

private:
    void Land();

    Ref<JumpConfig> _jumpConfig;
    Ref<AnimationApplier> _jumpAnimation;

    bool _isJumping = false;
};

}  // namespace minnow
