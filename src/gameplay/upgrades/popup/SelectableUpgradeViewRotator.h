#pragma once

#include <optional>

#include "core/signals/TheSignal.h"
#include "engine/base/Color.h"
#include "engine/tween/Tween.h"
#include "gameplay/upgrades/SelectableUpgradeConfig.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace minnow {

class SelectableUpgradeViewRarityValidator;
class UpgradeRollView2D;

/// A card's show: its reel spins, its frame steps up to the rarity, and its face is revealed. All in real
/// time.
class SelectableUpgradeViewRotator final : public Component {
public:
    static void Describe(Fields<SelectableUpgradeViewRotator>& fields);

    /// Fills the reel with icons picked at random.
    void SpawnItems(const std::vector<Ref<SelectableUpgradeConfig>>& configs);
    /// Covers the face and goes back to the lowest rarity, whatever was going on.
    void SetPreRotate();
    void RotateToConfig(Ref<SelectableUpgradeConfig> config, float duration, float slowDownDuration,
                        TweenCallback onEnd);
    void ChangeRarityWithDelay(Rarity rarity, float delay);
    /// Reveals the face; with `kill` at once, and without `onComplete`.
    void OnRotationEnded(bool kill);

    TheSignal<> onRarityUpgrade;
    TheSignal<> onComplete;

private:
    void StopMoving();
    void StartFlash();
    void HideReel();

    Ref<UpgradeRollView2D> _upgradeRollView2D;
    Ref<SelectableUpgradeViewRarityValidator> _rarityValidator;
    Ref<Object> _rollContainer;
    Ref<Image> _rollBG;
    Ref<Transform> _rarity;  // the badge
    Vector3 _rarityLocalPosRotating;
    Vector3 _rarityLocalPosNotRotating;
    Ref<CanvasGroup> _deactivateContainer;  // the face
    float _changeRarityInterval = 0;        // seconds before each step of rarity
    float _changeRarityAnimTime = 0;        // seconds that a step takes
    Ref<Object> _bgLineEffect;
    Ref<Object> _outlineEffect;
    Ref<Image> _bgLineEffectOver;  // the flash of a step

    std::optional<Color> _rollBgColorDefault;  // as it was before its first fade
    Tween _shake;
};

}  // namespace minnow
