/*
 * Holds what the player upgrades share: the buff text, access to the scene's player, and the two
 * ways to add a modifier. ModifierUpgrade adds one entry to the target its subclass names.
 * PairedUpgrade picks the target by its half, and keeps the other half from staying empty.
 */
#include "gameplay/upgrades/executors/PlayerViewUpgrade.h"

#include <algorithm>

#include <fmt/format.h>

#include "gameplay/player/PlayerView.h"
#include "gameplay/player/bite/ValueRandomModule.h"

namespace minnow {
namespace {

std::string SizeText(const FloatModifier& modifier, int multiplier) {
    const float total = modifier.value() * static_cast<float>(multiplier);
    switch (modifier.action()) {
        case NumericAction::Add: return fmt::format(" {:+g}", total);
        case NumericAction::Sub: return fmt::format(" {:+g}", -total);
        case NumericAction::Multiply:
            // Shows the change from 1, summed and not compounded: a factor of 1.15 with a
            // multiplier of 2 gives 230 - 200, so " +30% ".
            return fmt::format(" {:+}% ", ToIntRound(total * 100) - 100 * multiplier);
        default: return {};
    }
}

}  // namespace

void PlayerViewUpgrade::Describe(Fields<PlayerViewUpgrade>& fields) {
    fields.Data("_forcePercent", &PlayerViewUpgrade::_forcePercent);
    fields.Data("_emptyBuffString", &PlayerViewUpgrade::_emptyBuffString);
}

std::string PlayerViewUpgrade::GetBuffString(int multiplier) const {
    if (_emptyBuffString) {
        return {};
    }
    // The sign is for additive modifiers, where 5 reads " +5%". A Multiply text already has its
    // own.
    return SizeText(modifier(), multiplier) + (_forcePercent ? "%" : "");
}

PlayerView& PlayerViewUpgrade::playerView() {
    return ScenePlayer();
}

IModuleContainer<ILocalModule>& PlayerViewUpgrade::playerContainer() {
    return playerView().modules();
}

void ModifierUpgrade::Execute(Sender sender) {
    target().AddModifier(sender, _modifier, modifierId(), false);
}

ModifiedValue<float>& PairedUpgrade::target() const {
    return _half == Half::Chance ? pair().chance : pair().value;
}

ModifiedValue<float>& PairedUpgrade::otherHalf() const {
    return _half == Half::Chance ? pair().value : pair().chance;
}

void PairedUpgrade::Execute(Sender sender) {
    // Drops the placeholder that an earlier pick of the other half may have left here, before the
    // real modifier goes in. Real picks carry another id, so they stay and stack.
    target().RemoveModifier(defaultId);
    ModifierUpgrade::Execute(sender);
    // A value's own entries, such as the factor that makes a critical bite critical, are no pick.
    const ModifiedValue<float>& other = otherHalf();
    // Also true for a value with no entries. Once a pick or a placeholder is there, its sender is
    // not the value itself, so no second placeholder is added.
    if (std::ranges::all_of(other.modifiers(),
                            [&](const auto& entry) { return entry.source.sender == other; })) {
        otherHalf().AddModifier(sender, _placeholder, defaultId);
    }
}

}  // namespace minnow
