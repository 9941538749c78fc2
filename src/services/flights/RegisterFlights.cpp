#include "services/flights/RegisterFlights.h"

#include "engine/content/Registry.h"
#include "services/currencies/CurrencyFlyInAnimation.h"

namespace minnow {

void RegisterFlights(Registry& registry) {
    registry.Add<CanvasAnimateItem, CanvasAnimateItemPool, FlyInSpawnConfig>();
    registry.Add<SoftCurrencyViewPool, HardCurrencyViewPool, TicketCurrencyViewPool, EnergyCurrencyViewPool,
                 XpCurrencyViewPool>();
    registry.Add<SoftCurrencyFlyInAnimation, HardCurrencyFlyInAnimation, TicketCurrencyFlyInAnimation,
                 EnergyCurrencyFlyInAnimation, XpCurrencyFlyInAnimation>();
}

}  // namespace minnow
