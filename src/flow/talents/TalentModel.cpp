/*
 * Keeps a talent's stars in a save file shared by all talents, and lets a star be stored before it
 * is shown. `SaveUpgradeAhead` stores it and `Upgrade` reveals it, with `_savedAhead` hiding it
 * from `count` in between. The bill of a bought draw travels in the same file.
 */
#include "flow/talents/TalentModel.h"

#include "core/saves/SavePaths.h"
#include "gameplay/executors/SelectableUpgradeExecutor.h"

namespace minnow {

namespace {

constexpr const char* kUnpaidDrawKey = "Draw_Unpaid";

std::string StarsPath() {
    return SavePaths::GetFile(SavePaths::gameFolder, "Talents.save");
}

}  // namespace

TalentModel::TalentModel(TalentConfig& config) : _config(config), _countProperty(config.id(), StarsPath()) {}

SaveFile& TalentModel::StarsFile() {
    return TheSaveProperty<int>::GetSettings(StarsPath());
}

void TalentModel::SaveUpgradeAhead(const std::optional<DrawBill>& bill) {
    if (bill) {
        StarsFile().Write(kUnpaidDrawKey, *bill);  // stored with the star, which writes the whole file
    }
    // The count is read before the flag goes up: 1 star is stored as 2, and `count` then still
    // gives 2 - 1 = 1.
    _countProperty.setValue(count() + 1);
    _savedAhead = true;
}

void TalentModel::Upgrade() {
    // For a star saved ahead, lowering the flag is enough to raise `count`. Either way it has
    // risen before the signal goes out.
    if (!std::exchange(_savedAhead, false)) {
        _countProperty.setValue(count() + 1);
    }
    onUpgrade.Dispatch(*this);
}

std::optional<DrawBill> TalentModel::UnpaidBill() {
    SaveFile& stars = StarsFile();
    return stars.KeyExists(kUnpaidDrawKey) ? std::optional(stars.Read<DrawBill>(kUnpaidDrawKey))
                                           : std::nullopt;
}

void TalentModel::TearUpBill() {
    SaveFile& stars = StarsFile();
    stars.DeleteKey(kUnpaidDrawKey);
    // No star is written here to carry the change along, so the file is stored explicitly.
    stars.Store();
}

std::string TalentModel::GetDescription(int buffsCount, std::string_view colorHex) const {
    return fmt::format("{}<color={}>{}", _config->rawDescription(), colorHex,
                       _config->executor->GetBuffString(buffsCount));
}

}  // namespace minnow
