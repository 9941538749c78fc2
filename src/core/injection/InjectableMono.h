#pragma once

#include "core/injection/IInjectable.h"
#include "engine/scene/Object.h"

namespace minnow {

/// A component that starts in stages. Its listeners are released while it is disabled.
/// A subclass that overrides one of the three hooks calls this one's too.
class InjectableMono : public Component, public IInjectable {
public:
    static void Describe(Fields<InjectableMono>& fields);

protected:
    void OnEnable() override { RenewListeners(); }
    void OnDisable() override { ReleaseListeners(); }
    void OnDestroy() override { ReleaseListeners(); }
};

}  // namespace minnow
