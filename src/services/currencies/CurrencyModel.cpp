#include "services/currencies/CurrencyModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"

namespace minnow {

std::string CurrencyModel::savePath() const {
    return SavePaths::GetFile(SavePaths::crossLevelFolder, "Currencies.save");
}

int CurrencyModel::intAmount() const {
    return WholeAmount(std::ceil(amount()));
}

void CurrencyModel::Earn(float earnAmount, bool callEvent) {
    if (earnAmount <= 0) {
        return;
    }
    if (TrySetAmount(amount() + earnAmount) && callEvent) {
        earned.Dispatch(earnAmount);
    }
}

void CurrencyModel::Use(float useAmount) {
    if (TrySetAmount(amount() - useAmount)) {
        used.Dispatch(useAmount);
    }
}

bool CurrencyModel::TryUse(float useAmount) {
    const bool affordable = useAmount > 0 && useAmount <= amount();
    if (affordable) {
        Use(useAmount);
    }
    return affordable;
}

TheSaveProperty<float>& CurrencyModel::amountProperty() const {
    if (!_amountProperty) {
        _amountProperty.emplace(saveId(), savePath());
    }
    return *_amountProperty;
}

bool CurrencyModel::TrySetAmount(float amount) {
    if (!std::isfinite(amount)) {
        LogError("{} cannot become {}: an amount must be a finite number", saveId(), amount);
        return false;
    }
    amountProperty().setValue(std::max(0.0f, amount));
    onChange.Dispatch(this->amount());
    return true;
}

int WholeAmount(float amount) {
    return static_cast<int>(std::clamp<double>(amount, 0, std::numeric_limits<int>::max()));
}

}  // namespace minnow
