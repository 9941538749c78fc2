#pragma once

#include "core/saves/TheSaveProperty.h"
#include "core/signals/TheSignal.h"
#include "engine/storage/SavedCount.h"
#include "flow/talents/TalentConfig.h"

namespace minnow {

/// The saved stars of one talent.
class TalentModel final : public Referable {
public:
    static constexpr int kMaxStars = 3;
    static constexpr const char* kValueColor = "#3BB143";

    explicit TalentModel(TalentConfig& config);

    /// The file that holds every talent's stars.
    static std::string savePath();

    TalentConfig& config() const { return *_config; }
    const std::string& id() const { return _countProperty.key(); }
    int count() const { return _countProperty.value() - (_savedAhead ? 1 : 0); }
    bool hasRoom() const { return count() < kMaxStars; }

    /// Puts the star of the next `Upgrade` on disk already, where no crash can take it. `count` waits.
    void SaveUpgradeAhead();
    /// Adds a star, whether or not there is room.
    void Upgrade();

    /// What that many stars give, with the value in colour.
    std::string GetDescription(int buffsCount, std::string_view colorHex) const;
    std::string GetDescription(std::string_view colorHex) const { return GetDescription(count(), colorHex); }

    TheSignal<TalentModel&> onUpgrade;

private:
    // `Upgrade` has no cap, but a level applies each star in turn.
    static constexpr int kMostSavedStars = 100;

    Ref<TalentConfig> _config;
    TheSaveProperty<SavedCount<kMostSavedStars>> _countProperty;
    bool _savedAhead = false;
};

}  // namespace minnow
