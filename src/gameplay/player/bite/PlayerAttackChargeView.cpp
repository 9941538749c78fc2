/*
 * Mirrors the buff that the player's eat module puts on its blocker. When such a buff is applied,
 * the view draws it once and then follows its updates, turning elapsed time into fill and colour.
 * A separate signal, for an attempted attack, punches the view if the blocker is held.
 */
#include "gameplay/player/bite/PlayerAttackChargeView.h"

#include "core/modules/SceneModulesContainer.h"
#include "core/values/BuffModule.h"
#include "engine/content/Fields.h"
#include "engine/ui/images/Image.h"
#include "gameplay/player/bite/PlayerEatModule.h"
#include "services/effects/configs/PunchConfig.h"
#include "services/effects/punches/TransformPuncher.h"

namespace minnow {
namespace {

constexpr float kShortestShown = 0.05f;  // seconds; a shorter cooldown would only flicker

}  // namespace

void PlayerAttackChargeView::Describe(Fields<PlayerAttackChargeView>& fields) {
    fields.Data("_cooldownPunch", &PlayerAttackChargeView::_cooldownPunch);
    fields.Data("_fill", &PlayerAttackChargeView::_fill);
    fields.Data("_gradient", &PlayerAttackChargeView::_gradient);
}

void PlayerAttackChargeView::OnEnable() {
    PlayerEatModule& eat = *modules().GetModule<PlayerEatModule>();
    eat.blocker.buffModule().onApplyBuff.WhileEnabled(this, &PlayerAttackChargeView::OnApplyBuff);
    eat.onTryAttack.WhileEnabled(this, &PlayerAttackChargeView::OnTryAttack);
    // Starts out full, as no cooldown has been reported yet.
    SetProgress(1);
}

void PlayerAttackChargeView::SetProgress(float progress) {
    _fill->setFillAmount(progress);
    _fill->setColor(_gradient.Evaluate(progress));
}

void PlayerAttackChargeView::OnApplyBuff(BuffModel<Sender>& cooldown) {
    OnUpdate(cooldown);
    cooldown.onUpdate.On(this, &PlayerAttackChargeView::OnUpdate);
}

void PlayerAttackChargeView::OnUpdate(BuffModel<Sender>& cooldown) {
    const Tween timer = cooldown.buffTween();
    // The lower bound also keeps a zero duration out of the division. With 0.75 of 3 seconds
    // elapsed, the fill is 0.25.
    if (!cooldown.completed() && timer.duration() > kShortestShown) {
        SetProgress(timer.elapsed() / timer.duration());
    }
}

void PlayerAttackChargeView::OnTryAttack() {
    // A punch still playing is left to finish, so quick repeats don't stack.
    const bool punching = _model && !_model->completed();
    if (!punching && modules().GetModule<PlayerEatModule>()->blocker.isBlocked()) {
        _model =
            SceneModulesContainer::GetModuleStatic<TransformPuncher>()->Punch(transform(), *_cooldownPunch);
    }
}

}  // namespace minnow
