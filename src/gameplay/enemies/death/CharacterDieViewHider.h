#pragma once

#include "gameplay/combat/CombatCharacterComponent.h"

namespace minnow {

class ViewPresenter;

/// Takes a view away when its character dies, and keeps it from being shown again.
class CharacterDieViewHider final : public CombatCharacterComponent {
public:
    static void Describe(Fields<CharacterDieViewHider>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDie();

    Ref<ViewPresenter> _view;
};

}  // namespace minnow
