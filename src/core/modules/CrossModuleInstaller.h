#pragma once

#include <vector>

#include "core/modules/CrossSceneContainer.h"

namespace minnow {

/// Gives the `CrossSceneContainer` on its object modules that are not components there. It keeps them alive.
class CrossModuleInstaller : public Component {
public:
    /// Each is registered under its concrete class. For an interface, write to `container().modules`.
    virtual std::vector<Ref<ICrossSceneModule>> GetModules() = 0;

protected:
    CrossSceneContainer& container() const { return *GetComponent<CrossSceneContainer>(); }
};

}  // namespace minnow
