/*
 * Flashes a canvas group when the player's damage module reports a hit. OnApplyDamage turns the
 * damage into an opacity and fades up to it, and that tween's completion calls FadeOut. Every
 * tween carries this object as its tag, so that a new hit can cancel whatever is running.
 */
#include "gameplay/player/effects/PlayerTakeDamageOverlay.h"

#include "engine/content/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/combat/DamageModule.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/player/PlayerView.h"

namespace minnow {

void PlayerTakeDamageOverlay::Describe(Fields<PlayerTakeDamageOverlay>& fields) {
    fields.Data("_canvasGroup", &PlayerTakeDamageOverlay::_canvasGroup);
    fields.Data("_damageOpacityRange", &PlayerTakeDamageOverlay::_damageOpacityRange);
    // OnApplyDamage divides by this, so 0 is ruled out.
    fields.Data("_maxOpacityDamage", &PlayerTakeDamageOverlay::_maxOpacityDamage).Above(0);
    fields.Data("_showDuration", &PlayerTakeDamageOverlay::_showDuration).AtLeast(0);
    fields.Data("_hideDuration", &PlayerTakeDamageOverlay::_hideDuration).AtLeast(0);
    fields.Bind(&PlayerTakeDamageOverlay::_playerView);
}

void PlayerTakeDamageOverlay::OnEnable() {
    _playerView->damageModule().onApplyDamage.WhileEnabled(this, &PlayerTakeDamageOverlay::OnApplyDamage);
}

void PlayerTakeDamageOverlay::OnApplyDamage(const DamageInfo& hit) {
    // With _maxOpacityDamage at 0.5 and a range of 0.2 to 0.8, a hit for a quarter of the maximum
    // health gives 0.25 / 0.5 = 0.5, and so an opacity of 0.5. Harder hits than the limit are
    // clamped to 0.8.
    const float hardness =
        Clamp01(_playerView->healthModule().ShareOfMaximum(hit.amount) / _maxOpacityDamage);
    const float opacity = Lerp(_damageOpacityRange.x, _damageOpacityRange.y, hardness);
    // Without this, an earlier hit's fade would pull the opacity against the new one.
    KillTweens(this);
    TweenFade(this, *_canvasGroup, opacity, _showDuration)
        .SetEase(Ease::OutBack)
        .SetTag(this)
        .OnComplete([this] { FadeOut(); });
}

void PlayerTakeDamageOverlay::FadeOut() {
    TweenFade(this, *_canvasGroup, 0, _hideDuration).SetEase(Ease::InQuad).SetTag(this);
}

}  // namespace minnow
