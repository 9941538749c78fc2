#pragma once

#include "core/injection/IInjectable.h"
#include "engine/inject/Container.h"

namespace minnow {

/// A plain object, made by the injection container, that starts in stages and listens until it is disposed.
class InjectableController : public Referable, public IInjectable, public IDisposable {
public:
    static void Describe(Fields<InjectableController>& fields);

    bool destroyed() const final { return _destroyed; }
    void Dispose() final;

protected:
    virtual void OnDispose() {}

private:
    bool _destroyed = false;
};

}  // namespace minnow
