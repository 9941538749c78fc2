#pragma once

#include <vector>

#include "core/saves/ISaveProperty.h"

namespace minnow {

/// Every living saved property of the run. One that is destroyed drops out, so a finished scene's value
/// never overwrites a newer one.
class SavesStorage {
public:
    static void AddSave(ISaveProperty& property);
    /// Saves, oldest first, each property that has been used, and retries the files that failed to store.
    static void Store();

private:
    std::vector<Ref<ISaveProperty>> _saveProperties;
};

}  // namespace minnow
