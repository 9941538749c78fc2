#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/values/BuffModel.h"

namespace minnow {

/// Keeps one timed application of a value for each sender. `T` is a `Sender` or a modifier.
template <class T>
class BuffModule final : public Referable {
public:
    using SenderAction = std::function<void(Sender, const T&)>;
    using Action = typename BuffModel<T>::Action;

    explicit BuffModule(SenderAction apply = {}, SenderAction remove = {});
    ~BuffModule() override;

    /// Applies the value now and removes it after `duration` seconds of game time. The sender's running buff
    /// is replaced, or without `resetOnExist` restarted beside the new one. `apply` and `remove` run before
    /// the module's own. The result turns false once the buff has ended or been replaced.
    Ref<BuffModel<T>> ApplyBuff(Sender sender, float duration, T buffValue = {}, bool resetOnExist = true,
                                Action apply = {}, Action remove = {});

    /// Stops every timer, leaving the values applied, and drops the listeners.
    void Dispose();
    /// Whether a buff of the sender is running.
    bool IsApplying(Sender sender) const;

    TheSignal<BuffModel<T>&> onApplyBuff;

private:
    Action Chain(Sender sender, Action first, SenderAction then);
    void Discard(Sender sender);

    std::vector<std::shared_ptr<BuffModel<T>>> _buffs;
    SenderAction _onApply;
    SenderAction _onRemove;
};

}  // namespace minnow
