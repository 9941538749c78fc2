/*
 * Opens a damage zone when a bite lands, then holds it shut for a while. The attack listens to the
 * eat module only once it is gained, and one sequence both times the zone and serves as the
 * cooldown. The zone strikes on each entry and keeps its list until its object is switched off.
 */
#include "gameplay/player/attacks/PlayerKillAttackZone.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Sequence.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/bite/PlayerEatModule.h"

namespace minnow {
namespace {

constexpr float kShortestKillDelay = 0.01f;  // seconds

}  // namespace

void PlayerEnterDamageZone::Activate() {
    GetComponent<Collider>()->setEnabled(true);
}

void PlayerEnterDamageZone::Deactivate() {
    GetComponent<Collider>()->setEnabled(false);
}

// With no delay and three survivors entering in turn, the hits are 1 + 2 + 3 = 6, and the first to
// enter takes three of them.
void PlayerEnterDamageZone::OnContactEnter(Collider& other) {
    if (!List(other)) {
        return;
    }
    if (delay() < kShortestKillDelay) {
        DealDamage();
    } else {
        DelayedCall(this, delay(), [this] { DealDamage(); });
    }
}

void PlayerKillAttackZone::Describe(Fields<PlayerKillAttackZone>& fields) {
    fields.Extends<PlayerAttack>();
    fields.Data("_damageDuration", &PlayerKillAttackZone::_damageDuration).AtLeast(0);
    fields.Data("_returnDelay", &PlayerKillAttackZone::_returnDelay).AtLeast(0);
    fields.Data("_zone", &PlayerKillAttackZone::_zone);
    fields.Bind(&PlayerKillAttackZone::_player);
}

void PlayerKillAttackZone::OnCreate() {
    _zone->object().SetActive(false);
    _zone->Deactivate();
}

void PlayerKillAttackZone::OnAttackEnable() {
    _player->modules().GetModule<PlayerEatModule>()->onDamage.WhileEnabled(this,
                                                                           &PlayerKillAttackZone::OnBite);
}

// With the default times, a bite at 0 s opens the zone until 1 s, and bites before 2 s are
// ignored.
void PlayerKillAttackZone::OnBite() {
    if (_cooldownTween.active()) {
        return;
    }
    _cooldownTween = StartSequence(this)
                         .AppendCallback([this] {
                             _zone->object().SetActive(true);
                             _zone->Activate();
                         })
                         .AppendInterval(_damageDuration)
                         .AppendCallback([this] { _zone->Deactivate(); })
                         .AppendInterval(_returnDelay)
                         .OnComplete([this] { _zone->object().SetActive(false); });
}

}  // namespace minnow
