/*
 * Keeps an injectable's subscriptions in step with its life: they are made in the last stage,
 * dropped on release and made again on renewal.
 */
#include "core/injection/IInjectable.h"

#include <utility>

#include "core/injection/InjectStarter.h"

namespace minnow {

IInjectable::~IInjectable() = default;

void IInjectable::Inject() {
    _injectStarter->Add(*this);
    _injected = true;
    OnInject();
    onInjected.Dispatch();
}

void IInjectable::InjectComplete() {
    _injected = true;
    OnInjectComplete();
    _callbacks = GetListeners();
    _released = false;
}

void IInjectable::OffCallbacks() {
    for (const ISignalCallback& callback : std::exchange(_callbacks, {})) {
        callback.Off();
    }
    _released = true;
}

void IInjectable::ReleaseListeners() {
    // Without callbacks `_released` stays false, so a release before the last stage cannot make
    // `RenewListeners` subscribe early.
    if (!_callbacks.empty()) {
        OffCallbacks();
    }
}

void IInjectable::RenewListeners() {
    if (_injected && std::exchange(_released, false)) {
        _callbacks = GetListeners();
    }
}

}  // namespace minnow
