#pragma once

#include <string>

#include "core/values/Blocker.h"
#include "engine/tween/Tween.h"
#include "services/currencies/CurrencyPresenter.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace minnow {

/// A counter that shows one currency and pulses when it changes. Its object has a canvas of its own, and a
/// canvas group through which it brightens as it is raised over a popup's veil, rather than pop out of it.
class CurrencyDisplay : public Component {
public:
    static void Describe(Fields<CurrencyDisplay>& fields);

    virtual CurrencyPresenter& currencyPresenter() const = 0;
    /// What flying coins aim at.
    RectTransform& icon() const { return *_iconRect; }
    /// The label that shows the amount.
    const Text& amountText() const { return *_amountText; }

    void SetAmount(float amount);
    /// Raises the display to its canvas's own sorting order, over a popup say, while any sender asks.
    void OverrideSortOrder(Sender sender);
    void ReturnSortOrder(Sender sender);
    /// Returns it under a veil that stays: it first fades to what the veil will leave of it, so that it
    /// neither blinks out nor hides at once an amount that has just changed.
    void SinkSortOrder(Sender sender);
    void DebugAdd() const { currencyPresenter().model().Earn(1); }

protected:
    /// Rounded up, in plain digits.
    virtual std::string FormatAmount(float amount) const;
    virtual void OnSetAmount(float /*amount*/) {}
    /// Rounded down and shortened: 1.2K.
    static std::string FormatCount(float amount);

private:
    void OnInject();
    void Lower();

    Ref<RectTransform> _iconRect;
    Ref<Text> _amountText;
    bool _mainDisplay = false;
    Blocker _sortingBlocker;
    Tween _raise;  // the fade out of the veil, or into it
    bool _sinking = false;
    float _raiseFade = 0.25f;  // seconds of real time from its look under the veil to its own, and back
};

/// The display that is injected with the scene's `Presenter`.
template <class Presenter>
class TypedCurrencyDisplay : public CurrencyDisplay {
public:
    static void Describe(Fields<TypedCurrencyDisplay>& fields) {
        fields.template Extends<CurrencyDisplay>();
        fields.Inject(&TypedCurrencyDisplay::_presenter);
    }

    Presenter& currencyPresenter() const final { return *_presenter; }

protected:
    std::string FormatAmount(float amount) const override { return FormatCount(amount); }

private:
    Ref<Presenter> _presenter;
};

class SoftCurrencyDisplay final : public TypedCurrencyDisplay<SoftCurrencyPresenter> {};
class HardCurrencyDisplay final : public TypedCurrencyDisplay<HardCurrencyPresenter> {};
class TicketCurrencyDisplay final : public TypedCurrencyDisplay<TicketCurrencyPresenter> {};
class XpCurrencyDisplay final : public TypedCurrencyDisplay<XpCurrencyPresenter> {};

/// Shows energy against its maximum: 3/5.
class EnergyCurrencyDisplay final : public TypedCurrencyDisplay<EnergyCurrencyPresenter> {
private:
    std::string FormatAmount(float amount) const override;
};

}  // namespace minnow
