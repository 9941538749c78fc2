#pragma once

#include <string>

#include "core/balance/GameBalanceValueConfig.h"
#include "engine/content/DataObject.h"

namespace engine {
class Sprite;
}

namespace minnow {

/// A permanent upgrade: a saved level, and the formula that makes a value of it.
class Upgrade final : public DataObject {
public:
    static void Describe(Fields<Upgrade>& fields);

    float GetValue(int level) const { return valueConfig.Calculate(level); }
    /// Without its fraction.
    float GetValueInt(int level) const;

    void ClearSave() const;
    /// Logs the values of the first fifty levels.
    void DebugValues() const;

    Ref<Sprite> icon;
    std::string id;  // the save key
    GameBalanceValueConfig valueConfig;
    int maxLevel = 0;
};

}  // namespace minnow
