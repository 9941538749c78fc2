/*
 * Sells an action for energy: a click pays the price from the model, and the points then fly to
 * their target before the action is announced. Arriving shares lower the label, and the end of the
 * flight brings the price back. `_isEnergyCollecting` spans all of this and holds off both further
 * clicks and availability checks.
 */
#include "services/currencies/energy/EnergyButton.h"

#include <utility>

#include <fmt/core.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace minnow {

void EnergyButton::Describe(Fields<EnergyButton>& fields) {
    fields.Extends<InjectableMono>();
    fields.Requires<Button>();
    fields.Data("_priceText", &EnergyButton::_priceText);
    // Both are optional: without the fly-in a click does nothing, and without the model the button
    // never follows the amount of energy.
    fields.Inject(&EnergyButton::_animation).Optional();
    fields.Inject(&EnergyButton::_currencyModel).Optional();
}

void EnergyButton::Initialize(int price, std::optional<std::string> overrideText,
                              Ref<CurrencyDisplay> overrideDisplay, Ref<RectTransform> currencyFlyTarget) {
    _price = price;
    _overrideText = std::move(overrideText);
    _overrideDisplay = overrideDisplay;
    _currencyFlyTarget = currencyFlyTarget;
    _priceText->setText(_overrideText.value_or(""));
    ShowCount(_price);
    CheckAvailability();
}

void EnergyButton::InjectAwake() {
    if (_currencyModel) {
        _currencyModel->onChange.On(this, &EnergyButton::CheckAvailability);
    }
}

void EnergyButton::OnEnable() {
    InjectableMono::OnEnable();
    GetComponent<Button>()->onClick.AddListener(whileEnabled(), [this] { OnClick(); });
}

void EnergyButton::OnClick() {
    if (_isEnergyCollecting || !_animation) {
        return;
    }
    // Set ahead of the payment, so that the emptied purse does not turn the label red.
    _isEnergyCollecting = true;
    // Fails for a price of 0 or less as well as for too little energy, and the button is then
    // ready for another click.
    if (!_animation->currencyPresenter().model().TryUse(static_cast<float>(_price))) {
        _isEnergyCollecting = false;
        return;
    }
    onEnergyCollectStarted.Dispatch();

    _pointsInFlight = _price;
    const Transform& target = _currencyFlyTarget ? _currencyFlyTarget->transform() : transform();
    Transform& source = _overrideDisplay ? _overrideDisplay->transform() : _animation->pool().parent();
    // The callbacks run later, when the button may be gone, so they test this reference before
    // they use it.
    const Ref<EnergyButton> self = this;
    _animation->Use(
        _price, target.position(), source,
        [self](int points) {
            if (self) {
                self->OnPointsArrived(points);
            }
        },
        [self] {
            if (self) {
                self->OnCollected();
            }
        });
}

void EnergyButton::OnPointsArrived(int points) {
    // With a price of 5, shares of 2 and 3 leave 3 and then 0.
    _pointsInFlight -= points;
    ShowCount(_pointsInFlight);
}

void EnergyButton::OnCollected() {
    // Cleared before the check below, which would otherwise return early. That check also catches
    // up with changes of energy that were passed over during the flight.
    _isEnergyCollecting = false;
    onEnergyCollected.Dispatch();
    ShowCount(_price);
    CheckAvailability();
}

void EnergyButton::CheckAvailability() {
    // The price is 0 until `Initialize`, so earlier change signals leave the button alone.
    if (!_currencyModel || _isEnergyCollecting || _price <= 0) {
        return;
    }
    const bool affordable = _currencyModel->amount() >= static_cast<float>(_price);
    GetComponent<Button>()->setInteractable(affordable);
    ShowCount(_price, affordable);
}

void EnergyButton::ShowCount(int count, bool affordable) {
    if (_overrideText == "") {
        _priceText->setText(affordable ? std::to_string(count) : fmt::format("<color=red>{}</color>", count));
    }
}

}  // namespace minnow
