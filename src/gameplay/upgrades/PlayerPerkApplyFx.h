#pragma once

#include "core/modules/IModulesUser.h"
#include "core/signals/TheSignal.h"
#include "services/flights/FlyInAnimation.h"

namespace minnow {

class MessagePresenter;
class PunchConfig;
class SelectableUpgradeConfig;
class SelectableUpgradeView;

/// The flight of an upgrade's icon.
class PerkFlyInAnimation final : public FlyInAnimation {};

/// Flies a picked upgrade from its card to the player, and applies it as it lands. The game waits meanwhile.
class PlayerPerkApplyFx final : public Component, public ISceneModule, public ISceneModulesUser {
public:
    static void Describe(Fields<PlayerPerkApplyFx>& fields);

    void OnSelect(Ref<SelectableUpgradeView> view, Ref<SelectableUpgradeConfig> config);

    TheSignal<> onStart;  // the icon has appeared
    TheSignal<> onApply;  // the upgrade has taken effect

private:
    void OnFirstFrame() override;
    void Apply(const SelectableUpgradeConfig& config);

    Ref<FlyInAnimation> _animation;
    Ref<PunchConfig> _punch;
    Ref<MessagePresenter> _presenter;
    Vector3 _offset;  // from the player to the message
};

}  // namespace minnow
