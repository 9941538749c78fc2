/*
 * Adds the currency types to the content registry, grouped by role. After the first call, each
 * group has one type per currency, so a new currency needs an entry in all four.
 */
#include "services/currencies/RegisterCurrencies.h"

#include "engine/content/Registry.h"
#include "services/currencies/CurrenciesSettings.h"
#include "services/currencies/CurrencyDisplay.h"
#include "services/currencies/CurrencyFlyInAnimation.h"
#include "services/currencies/CurrencyInstaller.h"
#include "services/currencies/energy/EnergyButton.h"
#include "services/currencies/energy/EnergyCurrencyTimer.h"

namespace minnow {

void RegisterCurrencies(Registry& registry) {
    registry.Add<CurrenciesSettings, EnergyButton, EnergyCurrencyTimer>();
    // The installers bind the models, the presenters and the energy refill controller in a scene's
    // container, which is why none of those is listed here.
    registry.Add<SoftCurrencyInstaller, HardCurrencyInstaller, TicketCurrencyInstaller,
                 EnergyCurrencyInstaller, XpCurrencyInstaller>();
    registry.Add<SoftCurrencyDisplay, HardCurrencyDisplay, TicketCurrencyDisplay, EnergyCurrencyDisplay,
                 XpCurrencyDisplay>();
    registry.Add<SoftCurrencyViewPool, HardCurrencyViewPool, TicketCurrencyViewPool, EnergyCurrencyViewPool,
                 XpCurrencyViewPool>();
    registry.Add<SoftCurrencyFlyInAnimation, HardCurrencyFlyInAnimation, TicketCurrencyFlyInAnimation,
                 EnergyCurrencyFlyInAnimation, XpCurrencyFlyInAnimation>();
}

}  // namespace minnow
