/*
 * Pays the coins into the model first, then starts a flight whose arriving shares raise the
 * counter.
 */
#include "services/currencies/CurrencyFlyInAnimation.h"

#include "engine/ui/RectTransform.h"

namespace minnow {

void SoftCurrencyFlyInAnimation::Add(int amount, Vector3 worldPosition) {
    // Comes before the flight, so that the shares which `CountIn` releases have already been held
    // back.
    currencyPresenter().EarnUnseen(static_cast<float>(amount));
    const auto earn = [this](int share) { currencyPresenter().CountIn(static_cast<float>(share)); };
    const auto place = [this, worldPosition](CanvasAnimateItem& item) {
        item.rectTransform().setAnchoredPosition(GetWorldAnchorPos(worldPosition));
    };
    Use(
        amount, animationTarget().transform().position(), transform(), earn, [] {}, place);
}

}  // namespace minnow
