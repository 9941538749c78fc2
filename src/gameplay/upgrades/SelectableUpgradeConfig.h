#pragma once

#include "core/configs/GroupDataConfig.h"
#include "gameplay/executors/SelectableUpgradeExecutor.h"
#include "gameplay/upgrades/UpgradeConfig.h"

namespace minnow {

/// An upgrade that the popup can offer, with its effect.
class SelectableUpgradeConfig : public UpgradeConfig {
public:
    static void Describe(Fields<SelectableUpgradeConfig>& fields);

    std::string GetBuffString() const override;
    bool CanGetWithLevel(int level) const { return !levelLimit || level >= minLevel; }

    Ref<SelectableUpgradeExecutor> executor;
    bool addBuffValueToDescription = false;
    bool levelLimit = false;
    int minLevel = 0;  // of the player; counts only with `levelLimit`
};

/// Every upgrade that can be offered.
class SelectableUpgradeConfigsGroup final : public GroupDataConfig<Ref<SelectableUpgradeConfig>> {};

}  // namespace minnow
