/*
 * Rolls a chance whenever the player eats, and on a hit has the spawner drop a pick-up where the
 * eaten character is. The executor put into that pick-up pays out on the claim. `onSpawn` and
 * `onClaim` tell listeners of both moments, and AddFunds is open to other effects that pay in the
 * same way.
 */
#include "gameplay/pickups/PlayerEatSoftIncome.h"

#include "engine/scene/Random.h"
#include "gameplay/executors/DelegateExecutor.h"
#include "gameplay/pickups/BoosterSpawner.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/bite/PlayerEatModule.h"
#include "services/currencies/CurrencyFlyInAnimation.h"

namespace minnow {

void PlayerEatSoftIncome::Describe(Fields<PlayerEatSoftIncome>& fields) {
    fields.Data("_booster", &PlayerEatSoftIncome::_booster);
    fields.Data("_incomeChance", &PlayerEatSoftIncome::_incomeChance);
    fields.Data("_incomeAmount", &PlayerEatSoftIncome::_incomeAmount);
}

void PlayerEatSoftIncome::OnEnable() {
    const PlayerView& player = *modules().GetModule<PlayerView>();
    player.modules().GetModule<PlayerEatModule>()->onEat.WhileEnabled(this, &PlayerEatSoftIncome::OnEat);
}

void PlayerEatSoftIncome::OnEat(Ref<BaseCombatCharacter> character) {
    // At a chance of 25, a roll of 40 ends here and a roll of 10 goes on to drop a coin.
    if (_incomeChance.Value() < static_cast<float>(Random::Range(0, 100))) {
        return;
    }
    // The amount is read once, at the drop. The landing point is known only to the spawner, which
    // passes it in, so the funds fly from where the coin came down and not from the meal.
    const auto fill = [self = Ref(this), amount = ToInt(_incomeAmount.Value())](BoosterItem& coin,
                                                                                Vector3 landing) {
        coin.SetExecutor(std::make_shared<DelegateExecutor>([self, amount, landing](Sender) {
            self->AddFunds(amount, landing);
            self->onClaim.Dispatch();
        }));
    };
    modules().GetModule<BoosterSpawner>()->Spawn(character->transform().position(), *_booster, fill);
    onSpawn.Dispatch();
}

void PlayerEatSoftIncome::AddFunds(int amount, Vector3 position) const {
    modules().GetModule<SoftCurrencyFlyInAnimation>()->Add(amount, position);
}

}  // namespace minnow
