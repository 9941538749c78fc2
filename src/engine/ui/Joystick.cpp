#include "engine/ui/Joystick.h"

#include "engine/ui/ScreenSpace.h"

namespace engine {

void Joystick::Describe(Fields<Joystick>& fields) {
    fields.Extends<Control>();
    fields.Data("base", &Joystick::_base);
    fields.Data("knob", &Joystick::_knob);
    fields.Data("range", &Joystick::_range).Above(0);
}

Vector2 Joystick::direction() const {
    return isHeld() ? _tilt : Vector2();
}

void Joystick::OnCreate() {
    _base->object().SetActive(false);
}

void Joystick::OnPress(Vector2 point) {
    _base->transform().setLocalPosition({ScreenToLocal(transform(), point), 0});
    _base->object().SetActive(true);
    OnDrag(point);
}

void Joystick::OnDrag(Vector2 point) {
    const Vector2 finger = ScreenToLocal(transform(), point);
    const Vector2 offset = ClampLength(finger - Vector2(_base->transform().localPosition()), _range);
    _base->transform().setLocalPosition({finger - offset, 0});
    _knob->setAnchoredPosition(offset);
    _tilt = offset / _range;
}

void Joystick::OnRelease(bool) {
    _base->object().SetActive(false);
}

}  // namespace engine
