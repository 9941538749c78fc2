#pragma once

#include "engine/scene/Object.h"
#include "gameplay/executors/IUpgradeExecutor.h"

namespace minnow {

/// An executor that content sets up, usually in place: `executor: {class: HealUpgradeExecutor}`.
class SelectableUpgradeExecutor : public Component, public IUpgradeExecutor {};

}  // namespace minnow
