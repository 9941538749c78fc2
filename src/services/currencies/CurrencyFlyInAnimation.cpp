#include "services/currencies/CurrencyFlyInAnimation.h"

#include "engine/ui/RectTransform.h"

namespace minnow {

void SoftCurrencyFlyInAnimation::Add(int amount, Vector3 worldPosition) {
    const auto earn = [this](int share) { currencyPresenter().model().Earn(static_cast<float>(share)); };
    const auto place = [this, worldPosition](CanvasAnimateItem& item) {
        item.rectTransform().setAnchoredPosition(GetWorldAnchorPos(worldPosition));
    };
    Use(
        amount, animationTarget().transform().position(), transform(), earn, [] {}, place);
}

}  // namespace minnow
