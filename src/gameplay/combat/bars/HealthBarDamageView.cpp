/*
 * Turns each loss or gain of the bar's health into a signed number. An item from the pool is
 * placed at a random x, fades in, drifts and fades out, and goes back to the pool when the drift
 * ends. Fade and drift are separate tweens, so their times have to agree.
 */
#include "gameplay/combat/bars/HealthBarDamageView.h"

#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/combat/bars/HealthBarBase.h"

namespace minnow {
namespace {

constexpr float kNumberFadeDuration = 0.35f;  // seconds

}  // namespace

void HealthBarDamageView::Describe(Fields<HealthBarDamageView>& fields) {
    fields.Data("_healthBar", &HealthBarDamageView::_healthBar);
    fields.Data("_xSpawnRange", &HealthBarDamageView::_xSpawnRange);
    fields.Data("_moveOffset", &HealthBarDamageView::_moveOffset);
    fields.Data("_itemsPool", &HealthBarDamageView::_itemsPool);
    // A shorter life would make the interval in `ShowText()` negative.
    fields.Data("_lifeTime", &HealthBarDamageView::_lifeTime).AtLeast(kNumberFadeDuration);
}

void HealthBarDamageView::OnEnable() {
    // Takes the module the bar has at this moment; one handed to the bar later is followed from
    // the next enable.
    if (const Ref<HealthModule> health = _healthBar->health()) {
        health->onDamage.WhileEnabled(this, [this](float amount) { ShowChange('-', amount); });
        health->onHeal.WhileEnabled(this, [this](float amount) { ShowChange('+', amount); });
    }
}

void HealthBarDamageView::ShowChange(char sign, float amount) {
    // Rounds to whole points, halves away from zero: a loss of 2.5 shows as "-3".
    ShowText(fmt::format("{}{}", sign, std::lround(amount)));
}

void HealthBarDamageView::ShowText(std::string text) {
    const Ref<HealthBarDamageItem> item = _itemsPool.Get();
    CanvasGroup& group = item->canvasGroup();
    // A pooled item may still carry the state of its last use, so alpha, position and text are all
    // set anew.
    group.setAlpha(0);
    item->transform().setLocalPosition({Random::Range(_xSpawnRange.x, _xSpawnRange.y), 0, 0});
    item->text().setText(std::move(text));

    // With a life of 2 the number is fully visible at 0.35, starts to fade at 2 and is gone at
    // 2.35. The drift starts at 0.35 and lasts 2, so it ends at the same moment and can return the
    // item unseen.
    StartSequence(this)
        .Append(TweenFade(this, group, 1, kNumberFadeDuration))
        .AppendInterval(_lifeTime - kNumberFadeDuration)
        .Append(TweenFade(this, group, 0, kNumberFadeDuration));
    TweenLocalPosition(this, item->transform(), _moveOffset, _lifeTime)
        .SetDelay(kNumberFadeDuration)
        .SetEase(Ease::InCubic)
        .OnComplete([item] { item->ReturnToPool(); });
}

}  // namespace minnow
