#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Control.h"

namespace engine {

/// Clicks when a finger goes down on it and comes up on it.
class Button final : public Control {
public:
    static void Describe(Fields<Button>& fields) {
        fields.Extends<Control>();
        fields.Data("disabledTint", &Button::_disabledTint);
    }

    Color tint() const override { return !interactable() ? _disabledTint : isHeld() ? kHeldTint : kWhite; }

    Event<> onClick;

private:
    static constexpr Color kHeldTint{0.86f, 0.86f, 0.9f, 1};

    void OnRelease(bool clicked) override {
        if (clicked) {
            onClick.Invoke();
        }
    }

    Color _disabledTint;
};

}  // namespace engine
