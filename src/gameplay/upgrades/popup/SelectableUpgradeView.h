/*
 * Joins a face, a button and a reel into one card that the popup drives: SetPreRotate readies it
 * during the intro, RotateToConfig starts the spin, and OnRotationEnded makes the button usable.
 */
#pragma once

#include "core/injection/InjectableMono.h"
#include "gameplay/upgrades/popup/SelectableUpgradeViewRotator.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace minnow {

/// One card of the upgrade popup. It can be tapped once the spin is over.
class SelectableUpgradeView final : public InjectableMono {
public:
    static void Describe(Fields<SelectableUpgradeView>& fields);

    SelectableUpgradeViewRotator& rotator() const { return *_selectableUpgradeViewRotator; }
    Ref<SelectableUpgradeConfig> config() const { return _config; }
    Button& button() const { return *_button; }

    void SpawnItems(const std::vector<Ref<SelectableUpgradeConfig>>& configs) {
        rotator().SpawnItems(configs);
    }
    void SetPreRotate();
    // The callback goes through to the reel and does not run when the spin is killed.
    void RotateToConfig(Ref<SelectableUpgradeConfig> config, float duration, float slowDownDuration,
                        TweenCallback onEnd);
    void SetConfig(Ref<SelectableUpgradeConfig> config);
    void OnRotationEnded(bool kill);
    void OnClick();

    TheSignal<Ref<SelectableUpgradeView>, Ref<SelectableUpgradeConfig>> onSelect;

private:
    void OnEnable() override;

    Ref<Image> _icon;
    Ref<Text> _description;
    Ref<Button> _button;
    Ref<SelectableUpgradeViewRotator> _selectableUpgradeViewRotator;

    // Set at the start of the spin, so config() names the result before the reel has stopped on
    // it.
    Ref<SelectableUpgradeConfig> _config;
};

}  // namespace minnow
