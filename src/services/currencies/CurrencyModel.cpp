#include "services/currencies/CurrencyModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/scene/RunScoped.h"

namespace minnow {
namespace {

/// Every model of the run. Models of one key read one amount; so that a counter on one of them hears of a
/// write through another when it happens, and not at its own model's next write, each announces it.
struct LiveCurrencyModels {
    std::vector<Ref<CurrencyModel>> models;
};

}  // namespace

CurrencyModel::CurrencyModel() {
    std::vector<Ref<CurrencyModel>>& models = RunScoped<LiveCurrencyModels>().models;
    std::erase_if(models, [](const Ref<CurrencyModel>& model) { return !model; });
    models.emplace_back(*this);
}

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
    for (const Ref<CurrencyModel>& other : std::vector(RunScoped<LiveCurrencyModels>().models)) {
        if (other && other != this && other->saveId() == saveId() && other->savePath() == savePath()) {
            other->onChange.Dispatch(other->amount());
        }
    }
    return true;
}

int WholeAmount(float amount) {
    return static_cast<int>(std::clamp<double>(amount, 0, std::numeric_limits<int>::max()));
}

}  // namespace minnow
