/*
 * Works out the texts, the icon and the save key of a talent from the upgrade it wraps, letting an
 * override win where one is set. The getters read through `upgradeConfig`, so it has to be set
 * before they are used.
 */
#include "flow/talents/TalentConfig.h"

#include "engine/scene/Object.h"
#include "engine/ui/images/Sprite.h"
#include "gameplay/executors/SelectableUpgradeExecutor.h"
#include "gameplay/upgrades/UpgradeConfig.h"

namespace minnow {

void TalentConfig::Describe(Fields<TalentConfig>& fields) {
    fields.Data("upgradeConfig", &TalentConfig::upgradeConfig);
    fields.Data("executor", &TalentConfig::executor);
    fields.Data("_iconOverride", &TalentConfig::_iconOverride).Optional();
    fields.Data("_talentNameOverride", &TalentConfig::_talentNameOverride);
    fields.Data("_descriptionOvveride", &TalentConfig::_descriptionOvveride);
    fields.Check([](const TalentConfig& talent) { return !talent.upgradeConfig->name().empty(); },
                 "upgradeConfig must be a file of its own, since its name is the talent's save key");
}

std::string TalentConfig::id() const {
    constexpr const char* kSpace = " \t\r\n";
    std::string name = upgradeConfig->name();
    // Trims the end, then the start: " Dash " loses all from index 5, then its first character,
    // and leaves "Dash". For a name of blanks alone, `npos + 1` wraps to 0 and everything goes.
    name.erase(name.find_last_not_of(kSpace) + 1).erase(0, name.find_first_not_of(kSpace));
    return fmt::format("{}_{}", name, NameOf(rarity()));
}

Rarity TalentConfig::rarity() const {
    return upgradeConfig->rarity;
}

Ref<Sprite> TalentConfig::icon() const {
    return _iconOverride ? _iconOverride : upgradeConfig->icon;
}

const std::string& TalentConfig::talentName() const {
    return _talentNameOverride.empty() ? upgradeConfig->variationConfig->upgradeName : _talentNameOverride;
}

const std::string& TalentConfig::rawDescription() const {
    return _descriptionOvveride.empty() ? upgradeConfig->description : _descriptionOvveride;
}

std::string TalentConfig::description() const {
    // The value comes from the upgrade here, while `TalentModel::GetDescription` takes it from the
    // executor for a number of stars.
    return rawDescription() + upgradeConfig->GetBuffString();
}

}  // namespace minnow
