#include "playtest/record/CounterWatch.h"

#include <cmath>

#include "engine/base/Log.h"
#include "playtest/Sight.h"
#include "services/currencies/CurrencyDisplay.h"

namespace minnow {

void CounterWatch::Update(double seconds) {
    const Ref<SoftCurrencyDisplay> counter = See<SoftCurrencyDisplay>();
    if (!counter) {
        _counter = nullptr;
        return;
    }
    const CurrencyPresenter& coins = counter->currencyPresenter();
    const float shown = std::floor(coins.shownAmount());
    const float stored = coins.model().amount();
    if (counter == _counter && shown < _shown && stored >= _stored) {
        LogError(
            "At {:.2f} s the coin counter fell from {:g} to {:g}, while the stored coins went from {:g} to "
            "{:g}",
            seconds, _shown, shown, _stored, stored);
    }
    _counter = counter;
    _shown = shown;
    _stored = stored;
}

}  // namespace minnow
