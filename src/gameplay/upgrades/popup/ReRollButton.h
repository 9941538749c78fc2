#pragma once

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

namespace minnow {

class SelectUpgradePopUp;
class SoftCurrencyModel;

/// Buys a new spin for coins. Whether the player can afford it is decided as it appears.
class ReRollButton : public Component {
public:
    static void Describe(Fields<ReRollButton>& fields);

    float cost() const { return _reRollCost; }

protected:
    void OnEnable() override;

private:
    void OnClick();

    float _reRollCost = 0;
    Ref<SelectUpgradePopUp> _popUp;
    Ref<SoftCurrencyModel> _currencyModel;
};

/// A reroll button that shows its price.
class RollButton final : public ReRollButton {
public:
    static void Describe(Fields<RollButton>& fields);

private:
    void OnEnable() override;

    Ref<Text> _textLabel;
};

}  // namespace minnow
