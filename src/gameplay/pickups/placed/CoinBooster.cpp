/*
 * Gives a placed coin an effect that pays its own set amount, without the modifiers that apply to
 * coins from meals.
 */
#include "gameplay/pickups/placed/CoinBooster.h"

#include "gameplay/executors/DelegateExecutor.h"
#include "services/currencies/CurrencyFlyInAnimation.h"

namespace minnow {

void CoinBooster::Describe(Fields<CoinBooster>& fields) {
    fields.Extends<PredefinedBooster>();
    fields.Data("amount", &CoinBooster::amount).AtLeast(0);
}

BoosterItem::Executor CoinBooster::GetExecutor() {
    return std::make_shared<DelegateExecutor>([self = Ref(this)](Sender) {
        // Amount and position are read when the effect runs, through the Ref, not when the
        // executor is made.
        self->modules().GetModule<SoftCurrencyFlyInAnimation>()->Add(self->amount,
                                                                     self->transform().position());
    });
}

}  // namespace minnow
