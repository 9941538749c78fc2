/*
 * Compares each coin counter's label and stored amount with those of the frame before, and logs an
 * error when the label falls though the store doesn't.
 */
#include "playtest/record/CounterWatch.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "playtest/Sight.h"
#include "services/currencies/CurrencyDisplay.h"

namespace minnow {
namespace {

/// What a label in the idle count format says: 1.2K is 1,200.
float CountOn(const std::string& label) {
    // strtof stops at the first character that isn't part of the number: at the K of 1.2K, or at
    // the end of 950, which is then returned as it is.
    char* unit = nullptr;
    const float count = std::strtof(label.c_str(), &unit);
    if (*unit == 'K') {
        return count * 1'000;
    }
    return *unit == 'M' ? count * 1'000'000 : count;
}

}  // namespace

void CounterWatch::Update(double seconds) {
    std::vector<Reading> readings;
    for (const Ref<SoftCurrencyDisplay>& counter : SeeFixtures<SoftCurrencyDisplay>()) {
        const std::string& label = counter->amountText().text();
        const Reading now{counter, CountOn(label), counter->currencyPresenter().model().amount()};
        const auto before = std::ranges::find(_readings, counter, &Reading::counter);
        // From 1.2K to 1.1K with 1,250 stored both times is a fault; with the stored coins down as
        // well, it is spending.
        if (before != _readings.end() && now.shown < before->shown && now.stored >= before->stored) {
            LogError(
                "At {:.2f} s the coin counter {} fell from {:g} to {} on its label, while the stored coins "
                "went "
                "from {:g} to {:g}",
                seconds, counter->object().path(), before->shown, label, before->stored, now.stored);
        }
        readings.push_back(now);
    }
    // A counter that was off show for a frame has no earlier reading, so its return is compared
    // with nothing.
    _readings = std::move(readings);
}

}  // namespace minnow
