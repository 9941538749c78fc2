#include "services/currencies/CurrencyDisplay.h"

#include "core/text/TextFormatter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/currencies/CurrenciesSettings.h"
#include "services/effects/punches/Pulser.h"

namespace minnow {

void CurrencyDisplay::Describe(Fields<CurrencyDisplay>& fields) {
    fields.Requires<Canvas>();
    fields.Requires<Pulser>();
    fields.Data("_iconRect", &CurrencyDisplay::_iconRect);
    fields.Data("_amountText", &CurrencyDisplay::_amountText);
    fields.Data("_mainDisplay", &CurrencyDisplay::_mainDisplay);
    fields.InjectMethod(&CurrencyDisplay::OnInject);
}

void CurrencyDisplay::OnInject() {
    currencyPresenter().AddDisplay(*this, _mainDisplay);
}

void CurrencyDisplay::SetAmount(float amount) {
    _amountText->setText(FormatAmount(amount));
    GetComponent<Pulser>()->Punch();
    OnSetAmount(amount);
}

void CurrencyDisplay::OverrideSortOrder(Sender sender) {
    _sortingBlocker.Add(sender);
    GetComponent<Canvas>()->setOverrideSorting(true);
}

void CurrencyDisplay::ReturnSortOrder(Sender sender) {
    _sortingBlocker.Remove(sender);
    GetComponent<Canvas>()->setOverrideSorting(_sortingBlocker.isBlocked());
}

std::string CurrencyDisplay::FormatAmount(float amount) const {
    return std::to_string(WholeAmount(std::ceil(amount)));
}

std::string CurrencyDisplay::FormatCount(float amount) {
    return TextFormatter::ResourceCountIdleFormat(WholeAmount(amount));
}

std::string EnergyCurrencyDisplay::FormatAmount(float amount) const {
    return FormatCount(amount) + '/' + std::to_string(CurrenciesSettings::data()->energyMaxAmount);
}

}  // namespace minnow
