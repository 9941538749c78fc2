#pragma once

#include "core/modules/IModule.h"
#include "services/currencies/CurrencyDisplay.h"
#include "services/flights/FlyInAnimation.h"

namespace minnow {

/// The flight of one currency, injected with the scene's `Presenter`.
template <class Presenter>
class CurrencyFlyInAnimation : public FlyInAnimation {
public:
    static void Describe(Fields<CurrencyFlyInAnimation>& fields) {
        fields.template Extends<FlyInAnimation>();
        fields.Inject(&CurrencyFlyInAnimation::_presenter);
    }

    Presenter& currencyPresenter() const { return *_presenter; }
    RectTransform& animationTarget() const { return _presenter->mainDisplay()->icon(); }

private:
    Ref<Presenter> _presenter;
};

/// Pays the coins of a level at once, and flies them to the counter, which counts them as they arrive.
class SoftCurrencyFlyInAnimation final : public CurrencyFlyInAnimation<SoftCurrencyPresenter>,
                                         public ISceneModule {
public:
    void Add(int amount, Vector3 worldPosition);
};

class HardCurrencyFlyInAnimation final : public CurrencyFlyInAnimation<HardCurrencyPresenter> {};
class TicketCurrencyFlyInAnimation final : public CurrencyFlyInAnimation<TicketCurrencyPresenter> {};
class EnergyCurrencyFlyInAnimation final : public CurrencyFlyInAnimation<EnergyCurrencyPresenter> {};
class XpCurrencyFlyInAnimation final : public CurrencyFlyInAnimation<XpCurrencyPresenter> {};

}  // namespace minnow
