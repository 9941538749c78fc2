#pragma once

#include "core/modules/IModule.h"
#include "services/haptics/HapticService.h"

namespace minnow {

/// The run's one haptic service, which components reach with `Bind` and the haptic setting switches.
class HapticModule final : public HapticService, public ICrossSceneModule {};

}  // namespace minnow
