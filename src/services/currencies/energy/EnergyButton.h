#pragma once

#include <optional>
#include <string>

#include "core/injection/InjectableMono.h"
#include "services/currencies/CurrencyDisplay.h"
#include "services/currencies/CurrencyFlyInAnimation.h"

namespace minnow {

/// A button that costs energy: the points fly into it, counting its price down, before it acts.
class EnergyButton final : public InjectableMono {
public:
    static void Describe(Fields<EnergyButton>& fields);

    /// Only an empty `overrideText` lets the label show the price. The points fly from `overrideDisplay`, or
    /// else from the fly-in's pool, to `currencyFlyTarget`, or else to the button.
    void Initialize(int price, std::optional<std::string> overrideText = "",
                    Ref<CurrencyDisplay> overrideDisplay = nullptr,
                    Ref<RectTransform> currencyFlyTarget = nullptr);

    void InjectAwake() override;

    TheSignal<> onEnergyCollectStarted;  // the price is paid
    TheSignal<> onEnergyCollected;       // the last point has arrived

private:
    void OnEnable() override;
    void OnClick();
    void OnPointsArrived(int points);
    void OnCollected();
    void CheckAvailability();
    void ShowCount(int count, bool affordable = true);

    Ref<Text> _priceText;
    Ref<EnergyCurrencyFlyInAnimation> _animation;
    Ref<EnergyCurrencyModel> _currencyModel;

    int _price = 0;
    std::optional<std::string> _overrideText;
    Ref<CurrencyDisplay> _overrideDisplay;
    Ref<RectTransform> _currencyFlyTarget;
    bool _isEnergyCollecting = false;
    int _pointsInFlight = 0;
};

}  // namespace minnow
