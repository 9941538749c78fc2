#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "core/saves/TheSaveProperty.h"

namespace minnow {

enum class CurrencyType { Soft, Hard, Ticket, Energy, Xp };

/// The player's saved amount of one currency, which is always a finite number and never below 0.
class CurrencyModel : public Referable {
public:
    CurrencyModel();

    virtual std::string saveId() const = 0;
    virtual std::string savePath() const;
    virtual CurrencyType currencyType() const = 0;

    /// What is stored, or 0 for a stored amount below 0, which a file from elsewhere may hold.
    float amount() const { return std::max(0.0f, amountProperty().value()); }
    void setAmount(float amount) { TrySetAmount(amount); }
    /// Rounded up.
    int intAmount() const;

    /// Ignores an amount of 0 or less.
    void Earn(float earnAmount, bool callEvent = true);
    /// Spends whether or not there is enough.
    void Use(float useAmount);
    /// Spends only a positive amount that the player can afford.
    bool TryUse(float useAmount);

    /// The new amount, after every write of the key, through this model or another, and before the two below.
    TheSignal<float> onChange;
    TheSignal<float> earned;
    TheSignal<float> used;

private:
    TheSaveProperty<float>& amountProperty() const;
    /// Refuses, with an error in the log, what is not a finite number.
    bool TrySetAmount(float amount);

    mutable std::optional<TheSaveProperty<float>> _amountProperty;  // made on first use: its key is virtual
};

/// Coins: levels pay them, and talent draws and rerolls cost them.
class SoftCurrencyModel final : public CurrencyModel {
public:
    std::string saveId() const override { return "SoftCurrencyAmount"; }
    CurrencyType currencyType() const override { return CurrencyType::Soft; }
};

/// The premium currency.
class HardCurrencyModel final : public CurrencyModel {
public:
    std::string saveId() const override { return "HardCurrencyAmount"; }
    CurrencyType currencyType() const override { return CurrencyType::Hard; }
};

/// Tickets.
class TicketCurrencyModel final : public CurrencyModel {
public:
    std::string saveId() const override { return "TicketCurrencyAmount"; }
    CurrencyType currencyType() const override { return CurrencyType::Ticket; }
};

/// Energy, which refills with time.
class EnergyCurrencyModel final : public CurrencyModel {
public:
    std::string saveId() const override { return "EnergyCurrencyAmount"; }
    CurrencyType currencyType() const override { return CurrencyType::Energy; }
};

/// Experience that is kept between levels, unlike the fish's own.
class XpCurrencyModel final : public CurrencyModel {
public:
    std::string saveId() const override { return "XpCurrencyAmount"; }
    CurrencyType currencyType() const override { return CurrencyType::Xp; }
};

/// A whole amount as an int. A fortune too large for one counts as the largest.
int WholeAmount(float amount);

}  // namespace minnow
