/*
 * Keeps a saved list of the ids of met fish and introduces new ones in two ways. Trigger opens the
 * tutorial popup directly, while a hit in combat only spawns a pooled button that opens it on
 * demand. Both go through Remember, so a kind introduced one way is no longer new to the other.
 */
#include "flow/levels/fishes/FishTutorialPopupTrigger.h"

#include <algorithm>

#include "flow/levels/fishes/FishTutorialPopup.h"
#include "gameplay/combat/CombatCharacterLinker.h"
#include "gameplay/combat/DamageModule.h"
#include "gameplay/enemies/CharacterConfig.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/bite/PlayerEatModule.h"
#include "services/popups/PopupStorage.h"

namespace minnow {

void FishTutorialPopupTrigger::Describe(Fields<FishTutorialPopupTrigger>& fields) {
    fields.Data("_buttons", &FishTutorialPopupTrigger::_buttons);
}

bool FishTutorialPopupTrigger::NeedToTutorial(const CharacterConfig& config) const {
    return std::ranges::count(_tutorialFishes.value(), config.id) == 0;
}

void FishTutorialPopupTrigger::Trigger(const CharacterConfig& config) {
    Remember(config);
    modules().GetModule<PopupStorage>()->Get<FishTutorialPopup>()->TryShow(config);
}

void FishTutorialPopupTrigger::Remember(const CharacterConfig& config) {
    // The check keeps each id in the list once, and leaves the save property unchanged for a kind
    // that is already known.
    if (NeedToTutorial(config)) {
        _tutorialFishes.Change([&](auto& met) { met.push_back(config.id); });
    }
}

void FishTutorialPopupTrigger::OnCreate() {
    // The hook is set before the pool is initialized, so that a button spawned during that call
    // gets its modules too. The button needs them for the popup storage it binds.
    _buttons.onSpawn = [this](int, TutorialFishInfoButton& button) { modules().Initialize(button.object()); };
    _buttons.Initialize();
}

void FishTutorialPopupTrigger::OnEnable() {
    const PlayerView& player = *modules().GetModule<PlayerView>();
    player.damageModule().onApplyDamage.WhileEnabled(this, &FishTutorialPopupTrigger::OnDamage);
    player.modules().GetModule<PlayerEatModule>()->onDamage.WhileEnabled(this,
                                                                         &FishTutorialPopupTrigger::OnDamage);
}

// The player may be on either side of a hit, biting or bitten, so both sides are offered.
void FishTutorialPopupTrigger::OnDamage(const DamageInfo& hit) {
    OfferIfNew(hit.damageDealer);
    OfferIfNew(hit.damageReceiver);
}

void FishTutorialPopupTrigger::OfferIfNew(Ref<BaseCombatCharacter> character) {
    // A boss is its own body and has no linker: its gate introduces it.
    const Ref<CombatCharacterLinker> body = character.As<CombatCharacterLinker>();
    // The hit names a combat body, and the linker leads from it to the character it belongs to.
    // Without a linker, or with a link to something other than a CharacterView, fish is null and
    // the hit is ignored.
    const Ref<CharacterView> fish = body ? body->link().As<CharacterView>() : nullptr;
    if (fish && NeedToTutorial(fish->config())) {
        // Remembered before the button is spawned and whether or not it is ever clicked, so a
        // fight of ten hits with one new kind gives one button, not ten.
        Remember(fish->config());
        _buttons.Get()->Initialize(fish->config());
    }
}

}  // namespace minnow
