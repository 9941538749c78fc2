#pragma once

#include "core/modules/IModuleContainer.h"
#include "core/values/ModifiedValue.h"
#include "gameplay/executors/SelectableUpgradeExecutor.h"

namespace minnow {

class PlayerView;
class ValueRandomModule;

/// An upgrade that changes the scene's player, and tells its size by a modifier.
class PlayerViewUpgrade : public SelectableUpgradeExecutor {
public:
    static void Describe(Fields<PlayerViewUpgrade>& fields);

    std::string GetBuffString(int multiplier) const final;

protected:
    static constexpr const char* defaultId = "Default";

    static PlayerView& playerView();
    static IModuleContainer<ILocalModule>& playerContainer();
    static FloatModifier Plus(float amount) { return {amount, NumericAction::Add}; }
    static FloatModifier Plus(int amount) { return Plus(static_cast<float>(amount)); }

    /// What the buff text shows.
    virtual FloatModifier modifier() const = 0;

private:
    bool _forcePercent = false;  // for points that are added to a chance
    bool _emptyBuffString = false;
};

/// Stacks one modifier on one of the player's values. Each subclass gives the modifier its name in content.
class ModifierUpgrade : public PlayerViewUpgrade {
public:
    void Execute(Sender sender) override;

protected:
    FloatModifier modifier() const final { return _modifier; }
    virtual ModifiedValue<float>& target() const = 0;
    virtual const char* modifierId() const { return ""; }

    FloatModifier _modifier;
};

/// Raises one half of a chance and its value. While the other half is untouched it gets a placeholder, so
/// that a first pick is of use; that half's own first pick replaces it.
class PairedUpgrade : public ModifierUpgrade {
public:
    void Execute(Sender sender) final;

protected:
    enum class Half { Chance, Value };

    explicit PairedUpgrade(Half half) : _half(half) {}
    /// The chance and the value, of which this raises one.
    virtual ValueRandomModule& pair() const = 0;

    FloatModifier _placeholder;

private:
    ModifiedValue<float>& target() const final;
    ModifiedValue<float>& otherHalf() const;

    Half _half;
};

}  // namespace minnow
