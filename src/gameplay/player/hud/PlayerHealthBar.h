#pragma once

#include "core/modules/IModuleUser.h"
#include "gameplay/combat/bars/HealthBarBase.h"
#include "gameplay/player/PlayerView.h"

namespace minnow {

/// The player's health.
class PlayerHealthBar final : public HealthBarBase, public ISceneSingleModuleUser<PlayerView> {
public:
    Ref<HealthModule> health() const override;
};

/// The player's shield, which takes the place of the health bar while it has points.
class PlayerShieldBar final : public HealthBarBase, public ISceneSingleModuleUser<PlayerView> {
public:
    static void Describe(Fields<PlayerShieldBar>& fields);

    Ref<HealthModule> health() const override;

private:
    void OnShow() override { _hpBar->Hide(this); }
    void OnHide() override { _hpBar->Show(this); }

    Ref<HealthBarBase> _hpBar;
};

}  // namespace minnow
