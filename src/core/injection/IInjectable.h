#pragma once

#include <vector>

#include "core/signals/TheSignal.h"

namespace minnow {

class InjectStarter;

/// Something that starts in three stages after it is injected, each stage reaching everyone before the next.
/// Derive from `InjectableMono` or `InjectableController`.
class IInjectable {
public:
    using Listeners = std::vector<ISignalCallback>;

    bool injected() const { return _injected; }
    virtual bool destroyed() const { return false; }

    virtual void InjectAwake() {}
    virtual void InjectStart() {}
    void InjectComplete();

    TheSignal<> onInjected;

protected:
    ~IInjectable();

    /// When the fields are filled. Injected late, it has by then been through all three stages.
    virtual void OnInject() {}
    /// In the last stage, just before `GetListeners`.
    virtual void OnInjectComplete() {}
    /// Subscribes, and returns the handles for this base to release: `return {signal.On(this, &X::Y)};`
    virtual Listeners GetListeners() { return {}; }

    void OffCallbacks();
    /// `OffCallbacks`, if there are any.
    void ReleaseListeners();
    /// Subscribes anew, if the listeners were released.
    void RenewListeners();

private:
    friend class InjectableController;
    friend class InjectableMono;

    void Inject();

    Ref<InjectStarter> _injectStarter;
    Listeners _callbacks;
    bool _released = false;
    bool _injected = false;
};

}  // namespace minnow
