/*
 * Describes the data of an upgrade, cuts its values to whole numbers, and holds two tools that
 * erase its save and log its values.
 */
#include "services/levelled/Upgrade.h"

#include <cmath>

#include "core/saves/SavePaths.h"
#include "engine/base/Log.h"
#include "engine/storage/Saves.h"
#include "engine/ui/images/Sprite.h"

namespace minnow {
namespace {

constexpr int kDebugLevels = 50;

}  // namespace

void Upgrade::Describe(Fields<Upgrade>& fields) {
    fields.Data("icon", &Upgrade::icon).Optional();
    fields.Data("id", &Upgrade::id).NotEmpty();
    fields.Data("valueConfig", &Upgrade::valueConfig).Required();
    fields.Data("maxLevel", &Upgrade::maxLevel).AtLeast(0);
}

float Upgrade::GetValueInt(int level) const {
    // Cuts toward zero, so 2.9 gives 2 and -2.9 gives -2.
    return std::trunc(GetValue(level));
}

void Upgrade::ClearSave() const {
    SaveFile& file = Saves().File(SavePaths::crossLevelDefaultFile);
    // The same file and key that `UpgradeModel` gives its level property, so they must change
    // together.
    file.DeleteKey(id);
    file.Store();
}

void Upgrade::DebugValues() const {
    std::string line;
    // Covers levels 0 to 49, whatever `maxLevel` is.
    for (int level = 0; level < kDebugLevels; ++level) {
        line += fmt::format("[{0}]:<b>{1:g}</b>, ", level, GetValue(level));
    }
    WriteLog(LogLevel::Info, line);
}

}  // namespace minnow
