#pragma once

#include <string>

#include "core/signals/TheSignal.h"
#include "engine/tween/Tween.h"
#include "services/messages/IconLabelDataPanel.h"

namespace minnow {

/// One floating message, from its fade-in until its panel is back in the pool. To keep it, keep a `Ref`.
///
///     messages.GetMessageView(position).SetMessage("Miss").SetIcon(nullptr).SetDuration(0.5f);
class MessageViewModel final : public Referable {
public:
    MessageViewModel(IconLabelDataPanel& panel, float duration);

    Ref<IconLabelDataPanel> panel() const { return _panel; }
    const std::string& message() const { return _message; }
    float duration() const { return _duration; }

    MessageViewModel& SetMessage(std::string text);
    /// A panel keeps the icon of its last message until this is called.
    MessageViewModel& SetIcon(Ref<Sprite> sprite);
    MessageViewModel& SetColor(Color color);
    /// Seconds of game time from now until it starts to fade out.
    MessageViewModel& SetDuration(float seconds);
    /// Pins it to a point of the world.
    MessageViewModel& SetPosition(Vector3 worldPosition);
    /// Makes it follow.
    MessageViewModel& SetTarget(Transform& target);

    TheSignal<> onHide;  // once, as the fade-out starts

private:
    void Hide();
    void FadeTo(float alpha);

    Ref<IconLabelDataPanel> _panel;
    std::string _message;
    float _duration = 0;
    Tween _hideTween;
    Tween _animationTween;
};

}  // namespace minnow
