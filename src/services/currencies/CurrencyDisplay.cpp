/*
 * Shows a currency amount as text and lifts the counter above a popup's veil while any sender asks
 * for it. The display registers itself with its presenter on injection. The senders, the canvas's
 * sorting override, `_sinking` and the single `_raise` tween together form its state: lowered,
 * raised or sinking.
 */
#include "services/currencies/CurrencyDisplay.h"

#include "core/text/TextFormatter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "services/currencies/CurrenciesSettings.h"
#include "services/effects/punches/Pulser.h"

namespace minnow {
namespace {

// What a popup's veil, at 80%, leaves to be seen of what is under it.
constexpr float kUnderVeil = 0.2f;

}  // namespace

void CurrencyDisplay::Describe(Fields<CurrencyDisplay>& fields) {
    fields.Requires<Canvas>();
    fields.Requires<Pulser>();
    fields.Requires<CanvasGroup>();
    fields.Data("_iconRect", &CurrencyDisplay::_iconRect);
    fields.Data("_amountText", &CurrencyDisplay::_amountText);
    fields.Data("_mainDisplay", &CurrencyDisplay::_mainDisplay);
    fields.Data("_raiseFade", &CurrencyDisplay::_raiseFade).AtLeast(0);
    fields.InjectMethod(&CurrencyDisplay::OnInject);
}

void CurrencyDisplay::OnInject() {
    currencyPresenter().AddDisplay(*this, _mainDisplay);
}

// `FormatAmount` is virtual, so each kind of display chooses its own rounding and form.
void CurrencyDisplay::SetAmount(float amount) {
    _amountText->setText(FormatAmount(amount));
    GetComponent<Pulser>()->Punch();
    OnSetAmount(amount);
}

void CurrencyDisplay::OverrideSortOrder(Sender sender) {
    _sortingBlocker.Add(sender);
    Canvas& canvas = *GetComponent<Canvas>();
    CanvasGroup& group = *GetComponent<CanvasGroup>();
    if (!canvas.overrideSorting()) {
        // Raised at once, it would leap out of the veil: it starts as faint as the veil left it.
        group.setAlpha(kUnderVeil);
    }
    // A further sender on a raised display leaves a running fade alone. If the display was
    // sinking, the old fade must be killed, or its completion would lower what has just been
    // raised; the new one goes on from the alpha reached.
    if (!canvas.overrideSorting() || _sinking) {
        _raise.Kill();
        _raise = TweenFade(this, group, 1, _raiseFade).SetUnscaled().SetEase(Ease::Linear);
    }
    _sinking = false;
    canvas.setOverrideSorting(true);
}

// Lowers at once, even in the middle of sinking, but only when the last sender has gone.
void CurrencyDisplay::ReturnSortOrder(Sender sender) {
    _sortingBlocker.Remove(sender);
    if (!_sortingBlocker.isBlocked()) {
        Lower();
    }
}

void CurrencyDisplay::SinkSortOrder(Sender sender) {
    _sortingBlocker.Remove(sender);
    // Nothing to do while another sender still asks, or if it is not raised. If it is already
    // sinking, a new fade would only start the time over.
    if (_sortingBlocker.isBlocked() || !GetComponent<Canvas>()->overrideSorting() || _sinking) {
        return;
    }
    // Set before the fade, so that `OverrideSortOrder` can tell a sinking display from a raised
    // one.
    _sinking = true;
    _raise.Kill();
    _raise = TweenFade(this, *GetComponent<CanvasGroup>(), kUnderVeil, _raiseFade)
                 .SetUnscaled()
                 .SetEase(Ease::Linear)
                 .OnComplete([this] { Lower(); });
}

// After a full sink the swap does not show: alpha 0.2 above the veil looks like alpha 1 beneath a
// veil that lets 20% through.
void CurrencyDisplay::Lower() {
    _sinking = false;
    GetComponent<Canvas>()->setOverrideSorting(false);
    // Under the veil it shows whole, whatever a fade that was cut short had reached.
    _raise.Kill();
    GetComponent<CanvasGroup>()->setAlpha(1);
}

// An amount of 2.1 shows as 3, so a small remainder does not read as nothing.
std::string CurrencyDisplay::FormatAmount(float amount) const {
    return std::to_string(WholeAmount(std::ceil(amount)));
}

std::string CurrencyDisplay::FormatCount(float amount) {
    return TextFormatter::ResourceCountIdleFormat(WholeAmount(amount));
}

// The maximum is read from the settings on each call, so a changed one shows at the next
// `SetAmount`.
std::string EnergyCurrencyDisplay::FormatAmount(float amount) const {
    return FormatCount(amount) + '/' + std::to_string(CurrenciesSettings::data()->energyMaxAmount);
}

}  // namespace minnow
