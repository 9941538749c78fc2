#pragma once

#include <memory>

#include "core/signals/ISignal.h"
#include "core/signals/ISignalCallback.h"
#include "core/signals/SignalCallback.h"

namespace minnow {

/// All of a signal that does not depend on its arguments. It allocates nothing until somebody subscribes.
class ABaseSignal : public ISignal {
public:
    ABaseSignal(const ABaseSignal&) = delete;
    ABaseSignal& operator=(const ABaseSignal&) = delete;
    ~ABaseSignal() override;

    int count() const;
    int dispatchCount() const { return _dispatchCount; }
    bool dispatchedAtLeastOnce() const { return _dispatchCount > 0; }

    template <IdentifiableHandler Handler>
    bool Has(Owner owner, Handler handler) const {
        return static_cast<bool>(Get(HandlerKey::Of(owner, handler)));
    }

    /// Removes every subscription of this handler and returns the first, if any.
    template <IdentifiableHandler Handler>
    ISignalCallback Off(Owner owner, Handler handler) {
        return Remove(HandlerKey::Of(owner, handler));
    }

    /// Removes every subscription of `owner`, lambdas included.
    void Off(Owner owner);
    void OffAll();
    void Sort();

    SignalHub* hub() const final { return _hub; }
    void setHub(SignalHub& hub) final;
    bool dispatchToParent() const final { return _dispatchToParent; }
    void setDispatchToParent(bool value) final { _dispatchToParent = value; }
    const std::string& hash() const final;

protected:
    /// Calls one subscription with the arguments of the dispatch under way.
    struct Emitter {
        void (*emit)(SignalCallback& callback, void* arguments);
        void* arguments;
    };

    ABaseSignal() = default;

    ISignalCallback Get(const HandlerKey& key) const;
    /// Takes ownership of `callback`.
    ISignalCallback Add(SignalCallback* callback);
    ISignalCallback Remove(const HandlerKey& key);
    void DispatchInternal(Emitter emitter);

private:
    void Forward(Emitter emitter);

    std::shared_ptr<CallbackList> _callbacks;
    SignalHub* _hub = nullptr;  // owns this signal
    int _dispatchCount = 0;
    bool _dispatchToParent = false;
};

}  // namespace minnow
