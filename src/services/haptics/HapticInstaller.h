#pragma once

#include "core/modules/CrossModuleInstaller.h"
#include "services/haptics/HapticModule.h"

namespace minnow {

/// Gives the run its `HapticModule`.
class HapticInstaller final : public CrossModuleInstaller {
public:
    std::vector<Ref<ICrossSceneModule>> GetModules() override { return {&_module}; }

private:
    HapticModule _module;
};

}  // namespace minnow
