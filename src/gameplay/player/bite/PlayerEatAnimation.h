#pragma once

#include "core/modules/IModulesUser.h"
#include "gameplay/player/bite/EatAnimation.h"

namespace minnow {

class HapticModule;
class MessageViewModel;

/// The player's bite and swallow, which are also felt: in the phone, and in the speed of the fish.
class PlayerEatAnimation final : public EatAnimation, public ILocalContainerUser {
public:
    static void Describe(Fields<PlayerEatAnimation>& fields);

private:
    const EatConfig& config() const override;
    Transform& punchTarget() const override;
    void OnFailAttack(BaseCombatCharacter& target) override;
    void OnApplyDamage(BaseCombatCharacter&) override { Vibrate(); }
    void OnEat(BaseCombatCharacter&) override;
    void OnStartEat(BaseCombatCharacter&) override { Vibrate(); }
    void Vibrate() const;

    Ref<HapticModule> _haptic;
    Ref<MessageViewModel> _messageViewModel;  // of a failed bite, while it shows
};

}  // namespace minnow
