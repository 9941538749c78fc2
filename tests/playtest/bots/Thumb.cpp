#include "playtest/bots/Thumb.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Touches.h"
#include "playtest/Sight.h"

namespace minnow {
namespace {

const Vector2 kRestingPlace{0.5f, 0.22f};  // as shares of the screen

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
    Drag(center + tilt * stick->range() * Canvas::ScreenScale());
}

void Thumb::Send(TouchEvent::Phase phase, Vector2 point) {
    _point = point;
    _host.Send(TouchEvent{phase, _finger, point});
}

}  // namespace minnow
