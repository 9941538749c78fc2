#include "flow/talents/TalentModel.h"

#include "core/saves/SavePaths.h"
#include "gameplay/executors/SelectableUpgradeExecutor.h"

namespace minnow {

TalentModel::TalentModel(TalentConfig& config) : _config(config), _countProperty(config.id(), savePath()) {}

std::string TalentModel::savePath() {
    return SavePaths::GetFile(SavePaths::gameFolder, "Talents.save");
}

void TalentModel::SaveUpgradeAhead() {
    _countProperty.setValue(count() + 1);
    _savedAhead = true;
}

void TalentModel::Upgrade() {
    if (!std::exchange(_savedAhead, false)) {
        _countProperty.setValue(count() + 1);
    }
    onUpgrade.Dispatch(*this);
}

std::string TalentModel::GetDescription(int buffsCount, std::string_view colorHex) const {
    return fmt::format("{}<color={}>{}", _config->rawDescription(), colorHex,
                       _config->executor->GetBuffString(buffsCount));
}

}  // namespace minnow
