/*
 * Hands out messages on pooled panels, and owns their view models until a later request sweeps out
 * those no longer alive.
 */
#include "services/messages/MessagePresenter.h"

namespace minnow {

void MessagePresenter::Describe(Fields<MessagePresenter>& fields) {
    fields.Data("_panelsPool", &MessagePresenter::_panelsPool);
    fields.Data("_defaultHideDuraion", &MessagePresenter::_defaultHideDuraion).AtLeast(0);
}

MessageViewModel& MessagePresenter::GetMessageView() {
    std::erase_if(_messages, [](const auto& message) { return !message->identity().alive(); });
    auto message = std::make_unique<MessageViewModel>(*_panelsPool.Get(), _defaultHideDuraion);
    // The vector holds pointers, so the returned reference stays valid as it grows.
    return *_messages.emplace_back(std::move(message));
}

}  // namespace minnow
