#pragma once

#include <memory>
#include <vector>

#include "core/modules/IModule.h"
#include "core/pools/MonoPool.h"
#include "services/messages/MessageViewModel.h"

namespace minnow {

/// Shows floating messages, which fade in and go by themselves: damage, experience, a miss.
class MessagePresenter : public Component {
public:
    static void Describe(Fields<MessagePresenter>& fields);

    /// A new message, already fading in.
    MessageViewModel& GetMessageView();
    MessageViewModel& GetMessageView(Vector3 worldPosition) {
        return GetMessageView().SetPosition(worldPosition);
    }

private:
    void OnCreate() override { _panelsPool.Initialize(); }

    MonoPool<IconLabelDataPanel> _panelsPool;
    float _defaultHideDuraion = 1;  // seconds of game time
    std::vector<std::unique_ptr<MessageViewModel>> _messages;
};

/// The scene's own message presenter.
class UiMessagePresenter final : public MessagePresenter, public ISceneModule {};

}  // namespace minnow
