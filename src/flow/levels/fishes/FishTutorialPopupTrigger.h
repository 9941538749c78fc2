#pragma once

#include <string>
#include <vector>

#include "core/modules/IModulesUser.h"
#include "core/pools/MonoPool.h"
#include "core/saves/TheSaveProperty.h"
#include "flow/levels/fishes/TutorialFishInfoButton.h"
#include "gameplay/combat/DamageInfo.h"

namespace minnow {

/// Knows which kinds of fish the player has met, and offers a button for each new one that it fights.
class FishTutorialPopupTrigger final : public Component, public ISceneModule, public ISceneModulesUser {
public:
    static void Describe(Fields<FishTutorialPopupTrigger>& fields);

    /// Whether this kind is still new to the player.
    bool NeedToTutorial(const CharacterConfig& config) const;
    /// Notes the kind as met, and opens its popup at once.
    void Trigger(const CharacterConfig& config);
    /// Only notes the kind as met.
    void Remember(const CharacterConfig& config);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDamage(const DamageInfo& hit);
    void OfferIfNew(Ref<BaseCombatCharacter> character);

    MonoPool<TutorialFishInfoButton> _buttons;

    TheSaveProperty<std::vector<std::string>> _tutorialFishes{"tutorial_fishes", SavePaths::gameDefaultFile};
};

}  // namespace minnow
