/*
 * Starts timed buffs and holds the shared pointers that keep them alive until they end. ApplyBuff
 * joins the caller's actions with the module's own, builds the model, which applies the value at
 * once, and then stores it; a listener erases it on completion. A replaced buff is disposed of
 * without its remove action, so the apply action has to cope with the old value still being there.
 */
#include "core/values/BuffModule.h"

#include <algorithm>

#include "core/values/ValueModifier.h"

namespace minnow {

template <class T>
BuffModule<T>::BuffModule(SenderAction apply, SenderAction remove)
    : _onApply(std::move(apply)), _onRemove(std::move(remove)) {}

template <class T>
BuffModule<T>::~BuffModule() = default;

template <class T>
Ref<BuffModel<T>> BuffModule<T>::ApplyBuff(Sender sender, float duration, T buffValue, bool resetOnExist,
                                           Action apply, Action remove) {
    if (resetOnExist) {
        Discard(sender);
    }
    const Owner self = this;
    const auto buff =
        std::make_shared<BuffModel<T>>(sender, duration, buffValue, Chain(sender, std::move(apply), _onApply),
                                       Chain(sender, std::move(remove), _onRemove));
    // Applying the value runs outside code, which may have destroyed the module.
    if (!self.alive()) {
        return {};
    }
    // The search comes before the push, so it finds an older buff of the sender and not the new
    // one.
    if (const auto running = std::ranges::find(_buffs, sender, &BuffModel<T>::sender);
        running != _buffs.end()) {
        (*running)->UpdateDuration(duration);
    }
    _buffs.push_back(buff);
    buff->onComplete.Once(this, [this](BuffModel<T>& ended) {
        std::erase_if(_buffs, [&](const auto& stored) { return stored.get() == &ended; });
    });
    onApplyBuff.Dispatch(*buff);
    return buff.get();
}

template <class T>
void BuffModule<T>::Dispose() {
    for (const auto& buff : std::exchange(_buffs, {})) {
        buff->Dispose();
    }
    onApplyBuff.OffAll();
}

template <class T>
bool BuffModule<T>::IsApplying(Sender sender) const {
    return std::ranges::find(_buffs, sender, &BuffModel<T>::sender) != _buffs.end();
}

template <class T>
auto BuffModule<T>::Chain(Sender sender, Action first, SenderAction then) -> Action {
    // The model may outlive the module, and the first action may destroy it, hence the check
    // before the module's own action.
    return [self = Owner(this), sender, first = std::move(first), then = std::move(then)](const T& value) {
        if (first) {
            first(value);
        }
        if (then && self.alive()) {
            then(sender, value);
        }
    };
}

template <class T>
void BuffModule<T>::Discard(Sender sender) {
    // Loops over a copy, because the erase below shifts the list.
    for (const auto& buff : std::vector(_buffs)) {
        if (buff->sender() == sender) {
            buff->Dispose();
            std::erase(_buffs, buff);
        }
    }
}

template class BuffModule<Sender>;
template class BuffModule<FloatModifier>;
template class BuffModule<IntModifier>;

}  // namespace minnow
