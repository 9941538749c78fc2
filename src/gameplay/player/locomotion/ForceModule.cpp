/*
 * Pushes the player along the level plane with a tween built by the force config. The push holds
 * two blockers: its own, for the configured duration, against further pushes, and the movement's,
 * until the tween is killed.
 */
#include "gameplay/player/locomotion/ForceModule.h"

#include "core/maths/VectorExtensions.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/locomotion/WalkerMovement.h"
#include "gameplay/player/locomotion/WalkerRotateModel.h"
#include "services/effects/configs/ForceConfig.h"

namespace minnow {
namespace {

constexpr float kOnTop = 0.05f;  // a squared distance

}  // namespace

void ForceModule::ApplyForce(const Transform& forceSender, const ForceConfig& config) {
    ApplyForce(config, GetForceDirectionBackward(forceSender));
}

void ForceModule::ApplyForce(const ForceConfig& config, Vector3 direction) {
    if (forceBlocker.isBlocked()) {
        return;
    }
    forceBlocker.buffModule().ApplyBuff(this, config.duration, this);
    // Must come before the movement blocker is taken again: killing the old push releases that
    // blocker under the same key, and would otherwise undo the new hold.
    _currentForce.Kill();

    const Ref<PlayerView> player = modules().GetModule<PlayerView>();
    const Ref<WalkerMovement> movement = modules().GetModule<WalkerMovement>();
    movement->blocker().Add(this);
    _currentForce =
        config.GetForce(this, player->transform(), Normalized(WithY(direction, 0)), player->scale())
            .SetTag(player->positionId())
            .OnKill([this, movement] { movement->blocker().Remove(this); });
}

Vector3 ForceModule::GetForceDirectionBackward(const Transform& sender) const {
    // With the sender at (1, 0, 0) and the player at (4, 2, 4) this is (3, 0, 4), which becomes
    // (0.6, 0, 0.8).
    Vector3 away = WithY(modules().GetModule<PlayerView>()->transform().position() - sender.position(), 0);
    // Closer than about 0.22 units the difference is too short to give a dependable direction.
    if (SqrLength(away) <= kOnTop) {
        away = -WithY(modules().GetModule<WalkerMovement>()->rotateModel().model().forward(), 0);
    }
    return Normalized(away);
}

}  // namespace minnow
