/*
 * Stages a card's spin, from covered face to revealed upgrade. SetPreRotate covers the face,
 * RotateToConfig starts the reel and schedules the steps of rarity beside it, and OnRotationEnded
 * uncovers the face, animated or at once. The sequences are tagged with this, so that StopMoving
 * can end them together, and their OnKill handlers finish their work even when they are cut short.
 */
#include "gameplay/upgrades/popup/SelectableUpgradeViewRotator.h"

#include "core/collections/IEnumerableExtensions.h"
#include "engine/tween/PunchTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/images/Image.h"
#include "gameplay/upgrades/popup/SelectableUpgradeViewRarityValidator.h"
#include "gameplay/upgrades/popup/UpgradeRollView2D.h"

namespace minnow {
namespace {

constexpr float kRevealTime = 0.35f;  // seconds

}  // namespace

void SelectableUpgradeViewRotator::Describe(Fields<SelectableUpgradeViewRotator>& fields) {
    using Self = SelectableUpgradeViewRotator;
    fields.Data("_upgradeRollView2D", &Self::_upgradeRollView2D);
    fields.Data("_rarityValidator", &Self::_rarityValidator);
    fields.Data("_rollContainer", &Self::_rollContainer);
    fields.Data("_rollBG", &Self::_rollBG);
    fields.Data("_rarity", &Self::_rarity);
    fields.Data("_rarityLocalPosRotating", &Self::_rarityLocalPosRotating);
    fields.Data("_rarityLocalPosNotRotating", &Self::_rarityLocalPosNotRotating);
    fields.Data("_deactivateContainer", &Self::_deactivateContainer);
    fields.Data("_changeRarityInterval", &Self::_changeRarityInterval).AtLeast(0);
    fields.Data("_changeRarityAnimTime", &Self::_changeRarityAnimTime).AtLeast(0);
    fields.Data("_bgLineEffect", &Self::_bgLineEffect);
    fields.Data("_outlineEffect", &Self::_outlineEffect);
    fields.Data("_bgLineEffectOver", &Self::_bgLineEffectOver);
}

void SelectableUpgradeViewRotator::SpawnItems(const std::vector<Ref<SelectableUpgradeConfig>>& configs) {
    for (const Ref<UpgradeRollPointView>& slot : _upgradeRollView2D->slotPoints()) {
        const Ref<SelectableUpgradeConfig> config = RandomOf(configs);
        // A null pick hides the slot, since SetConfig turns its image off without a config.
        slot->SetConfig(config, config ? config->icon : nullptr);
    }
}

void SelectableUpgradeViewRotator::SetPreRotate() {
    // Has to come first: killing a sequence runs its OnKill, which may set a rarity or hide the
    // reel, and the lines below must have the last word.
    StopMoving();
    _rollContainer->SetActive(true);
    _outlineEffect->SetActive(true);
    _deactivateContainer->object().SetActive(false);
    _rarity->setLocalPosition(_rarityLocalPosRotating);
    _rarityValidator->SetRarity(Rarity::Fine);
    _bgLineEffect->SetActive(true);
    _bgLineEffect->transform().setLocalScale({0, 1, 1});
    TweenScale(this, _bgLineEffect->transform(), 1, kRevealTime).SetTag(this).SetUnscaled();
}

void SelectableUpgradeViewRotator::RotateToConfig(Ref<SelectableUpgradeConfig> config, float duration,
                                                  float slowDownDuration, TweenCallback onEnd) {
    _upgradeRollView2D->SetTargetToRotateTo(config, config->icon);
    _upgradeRollView2D->Rotate(duration, slowDownDuration, std::move(onEnd));
    if (config->rarity > Rarity::Fine) {
        ChangeRarityWithDelay(Rarity::Rare, _changeRarityInterval);
    }
    if (config->rarity > Rarity::Rare) {
        // Epic waits for the whole Rare step and one more interval: with 0.5 s between and 0.4 s
        // per step, Rare runs from 0.5 to 0.9 s and Epic starts at 1.4 s.
        ChangeRarityWithDelay(Rarity::Epic, 2 * _changeRarityInterval + _changeRarityAnimTime);
    }
}

void SelectableUpgradeViewRotator::ChangeRarityWithDelay(Rarity rarity, float delay) {
    // The flash opens in the first half and closes in the second; the look is swapped in between,
    // while the overlay is at its 0.3 opacity.
    const float half = _changeRarityAnimTime / 2;
    Transform& flash = _bgLineEffectOver->transform();
    StartSequence(this)
        .SetTag(this)
        .SetUnscaled()
        .AppendInterval(delay)
        .AppendCallback([this] { StartFlash(); })
        .Append(TweenScale(this, flash, Vector3(1, 1.5f, 1), half).SetEase(Ease::OutBack))
        .Join(TweenFade(this, *_bgLineEffectOver, 0.3f, half))
        .AppendCallback([this, rarity] { _rarityValidator->SetRarity(rarity); })
        .Append(TweenScale(this, flash, Axis::Y, 1, half))
        .Join(TweenFade(this, *_bgLineEffectOver, 0, half))
        // However it ends: a skipped spin still lands on its rarity.
        .OnKill([this, rarity] {
            _rarityValidator->SetRarity(rarity);
            _bgLineEffectOver->object().SetActive(false);
        });
}

void SelectableUpgradeViewRotator::StartFlash() {
    onRarityUpgrade.Dispatch();
    _bgLineEffectOver->object().SetActive(true);
    _bgLineEffectOver->setColor({1, 1, 1, 0});
    _bgLineEffectOver->transform().setLocalScale({0, 1, 1});
    // Finishes an earlier shake first, so the new one starts from the resting position rather than
    // from an offset.
    _shake.Complete();
    _shake = ShakePosition(this, transform(), Vector3(5), _changeRarityAnimTime).SetUnscaled();
}

void SelectableUpgradeViewRotator::OnRotationEnded(bool kill) {
    _deactivateContainer->object().SetActive(true);
    _bgLineEffect->SetActive(false);
    _outlineEffect->SetActive(false);
    if (kill) {
        StopMoving();
        HideReel();
        _rarity->setLocalPosition(_rarityLocalPosNotRotating);
        _deactivateContainer->setAlpha(1);
        return;
    }

    _deactivateContainer->setAlpha(0);
    // Recorded before the first fade takes the alpha to 0; later calls keep that first value, so a
    // colour caught in mid-fade is not stored.
    _rollBgColorDefault = _rollBgColorDefault.value_or(_rollBG->color());
    // The reel goes once the reveal ends or is interrupted; when SetPreRotate interrupts it, the
    // container is switched on again afterwards.
    StartSequence(this)
        .SetTag(this)
        .SetUnscaled()
        .Append(TweenLocalPosition(this, *_rarity, _rarityLocalPosNotRotating, kRevealTime)
                    .SetEase(Ease::OutBack))
        .Join(TweenFade(this, *_deactivateContainer, 1, kRevealTime).SetEase(Ease::OutCubic))
        .Join(TweenFade(this, *_rollBG, 0, kRevealTime / 2))
        .OnKill([this] { HideReel(); });
    // Goes out as the reveal begins, not when it ends.
    onComplete.Dispatch();
}

void SelectableUpgradeViewRotator::StopMoving() {
    KillTweens(this);
    _shake.Complete();  // which puts the card back where it was
    // The reel's end callback is dropped with it, so the popup has to reset its own count of
    // spinning reels.
    _upgradeRollView2D->KillRotation();
}

void SelectableUpgradeViewRotator::HideReel() {
    _rollContainer->SetActive(false);
    _rollBG->setColor(_rollBgColorDefault.value_or(_rollBG->color()));
}

}  // namespace minnow
