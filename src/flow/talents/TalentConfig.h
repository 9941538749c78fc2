#pragma once

#include "core/Engine.h"
#include "engine/content/DataObject.h"
#include "gameplay/upgrades/Rarity.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace minnow {

class SelectableUpgradeExecutor;
class UpgradeConfig;

/// An upgrade that the player can own for good, and what each of its stars does.
class TalentConfig final : public DataObject {
public:
    static void Describe(Fields<TalentConfig>& fields);

    /// The key of its saved stars: renaming the upgrade's asset, or changing its rarity, loses them.
    std::string id() const;
    Rarity rarity() const;
    Ref<Sprite> icon() const;
    const std::string& talentName() const;
    const std::string& rawDescription() const;
    std::string description() const;

    Ref<UpgradeConfig> upgradeConfig;
    Ref<SelectableUpgradeExecutor> executor;  // runs once for each star

private:
    // Each replaces the upgrade's own when it is set.
    Ref<Sprite> _iconOverride;
    std::string _talentNameOverride;
    std::string _descriptionOvveride;
};

}  // namespace minnow
