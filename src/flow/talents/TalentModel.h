#pragma once

#include <optional>

#include "core/saves/TheSaveProperty.h"
#include "core/signals/TheSignal.h"
#include "engine/storage/SavedCount.h"
#include "flow/talents/TalentConfig.h"

namespace minnow {

/// What a draw costs, and how the coins and the count of draws stood before it was paid. The star, the coins
/// and the count live in three files, so the bill goes into the stars' file in the star's own write, and
/// leaves it once the rest is paid: a kill in between leaves it to be settled at the next visit.
struct DrawBill {
    static void SavedFields(auto& self, auto&& field) {
        field("price", self.price);
        field("coinsBefore", self.coinsBefore);
        field("drawsBefore", self.drawsBefore);
    }

    float price = 0;
    float coinsBefore = 0;
    int drawsBefore = 0;
};

/// The saved stars of one talent.
class TalentModel final : public Referable {
public:
    static constexpr int kMaxStars = 3;
    static constexpr const char* kValueColor = "#3BB143";

    explicit TalentModel(TalentConfig& config);

    TalentConfig& config() const { return *_config; }
    const std::string& id() const { return _countProperty.key(); }
    int count() const { return _countProperty.value() - (_savedAhead ? 1 : 0); }
    bool hasRoom() const { return count() < kMaxStars; }

    /// Puts the star of the next `Upgrade` on disk already, where no crash can take it, and in the same write
    /// the bill of the draw that won it, if it was bought. `count` waits.
    void SaveUpgradeAhead(const std::optional<DrawBill>& bill = {});
    /// Adds a star, whether or not there is room.
    void Upgrade();

    /// The bill of a star that was saved and not yet wholly paid for.
    static std::optional<DrawBill> UnpaidBill();
    /// Once the draw is paid.
    static void TearUpBill();

    /// What that many stars give, with the value in colour.
    std::string GetDescription(int buffsCount, std::string_view colorHex) const;
    std::string GetDescription(std::string_view colorHex) const { return GetDescription(count(), colorHex); }

    TheSignal<TalentModel&> onUpgrade;

private:
    // `Upgrade` has no cap, but a level applies each star in turn.
    static constexpr int kMostSavedStars = 100;

    /// The file that holds every talent's stars, and the bill of the latest draw.
    static SaveFile& StarsFile();

    Ref<TalentConfig> _config;
    TheSaveProperty<SavedCount<kMostSavedStars>> _countProperty;
    bool _savedAhead = false;
};

}  // namespace minnow
