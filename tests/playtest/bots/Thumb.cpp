#include "playtest/bots/Thumb.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Touches.h"
#include "playtest/Sight.h"

namespace minnow {
namespace {

const Vector2 kRestingPlace{0.5f, 0.22f};  // as shares of the screen

/// Pixels from the stick's middle to the end of its reach.
float PixelRange(const Joystick& stick) {
    const Ref<Canvas> canvas = stick.GetComponentInParent<Canvas>();
    return stick.range() * (canvas ? canvas->screenScale() : Canvas::ScreenScale());
}

}  // namespace

bool Thumb::CanReach(const Control& control) {
    if (!control.isActiveAndEnabled() || !control.interactable()) {
        return false;
    }
    const Ref<Control> hit = Touches::HitAt(ScreenPointOf(control.transform())).control;
    return hit && &*hit == &control;
}

void Thumb::Press(Vector2 point) {
    Lift();
    _isDown = true;
    // A stick takes a finger only while the game is in play, and only one.
    const Ref<Joystick> stick = Touches::HitAt(point).control.As<Joystick>();
    const bool takes = stick && stick->isActiveAndEnabled() && stick->interactable() && !stick->isHeld() &&
                       !IsPaused() && !IsLoading();
    _stickPressedAt = takes ? std::optional(point) : std::nullopt;
    Send(TouchEvent::Phase::Began, point);
}

void Thumb::Drag(Vector2 point) {
    if (_isDown) {
        Send(TouchEvent::Phase::Moved, point);
    }
}

void Thumb::Lift() {
    if (std::exchange(_isDown, false)) {
        Send(TouchEvent::Phase::Ended, _point);
    }
}

float Thumb::tilt() const {
    const Ref<Joystick> stick = See<Joystick>();
    // A pause lets go of the stick, and the finger must press anew.
    if (!_isDown || !_stickPressedAt || !stick || !stick->isHeld()) {
        return 0;
    }
    return glm::length(_point - *_stickPressedAt) / PixelRange(*stick);
}

void Thumb::Forget() {
    _isDown = false;
    _stickPressedAt.reset();
}

void Thumb::Tap(Vector2 point) {
    Press(point);
    Lift();
}

void Thumb::Steer(Vector2 tilt) {
    const Ref<Joystick> stick = See<Joystick>();
    const Vector2 center = Vector2(_host.screen().size) * kRestingPlace;
    if (!stick) {
        return;
    }
    if (!_isDown || !stick->isHeld()) {
        if (!Touches::HitAt(center).control.As<Joystick>()) {
            return;
        }
        Press(center);
    }
    Drag(center + tilt * PixelRange(*stick));
}

void Thumb::Send(TouchEvent::Phase phase, Vector2 point) {
    _point = point;
    _host.Send(TouchEvent{phase, _finger, point});
}

}  // namespace minnow
