/*
 * Turns the place of a finger into a tilt, and shows a base and knob for it while it is held. A
 * press sets the centre and runs the drag step at once, so tilt and drawing are up to date from
 * the first touch. Moving the drawn base off the covers does not touch the centre, so it never
 * changes the tilt.
 */
#include "engine/ui/Joystick.h"

#include "engine/host/Application.h"
#include "engine/ui/InterfaceCover.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/paint/Placement.h"

namespace engine {

void Joystick::Describe(Fields<Joystick>& fields) {
    fields.Extends<Control>();
    fields.Data("base", &Joystick::_base);
    fields.Data("knob", &Joystick::_knob);
    fields.Data("range", &Joystick::_range).Above(0);
}

Vector2 Joystick::direction() const {
    // The last tilt is not cleared on release, so being held is what decides.
    return isHeld() ? _tilt : Vector2();
}

void Joystick::OnCreate() {
    _base->object().SetActive(false);
}

void Joystick::OnPress(Vector2 point) {
    _centre = ScreenToLocal(transform(), point);
    _base->object().SetActive(true);
    OnDrag(point);
}

void Joystick::OnDrag(Vector2 point) {
    const Vector2 finger = ScreenToLocal(transform(), point);
    const Vector2 offset = ClampLength(finger - _centre, _range);
    // With a range of 110 and the finger 150 to the right, the offset is 110 and the centre
    // follows by 40. Within range the centre stays put.
    _centre = finger - offset;
    // Measured where it steers from, then drawn clear.
    _base->transform().setLocalPosition({_centre, 0});
    _base->transform().setLocalPosition({_centre + ClearOfCovers(), 0});
    _knob->setAnchoredPosition(offset);
    _tilt = offset / _range;
}

Vector2 Joystick::ClearOfCovers() const {
    const Transform& base = _base->transform();
    const std::optional<Rect> shown = Placement::Of(base).Around(RectOf(base));
    if (!shown) {
        return {};
    }
    // A cover in the upper half of the screen hangs from its top, and pushes the stick down.
    const float middle = static_cast<float>(Application::screen().size.y) / 2;
    float down = 0;
    float up = 0;
    for (const Rect& cover : InterfaceCover::ScreenRects()) {
        if (shown->Overlaps(cover)) {
            if (cover.center().y > middle) {
                down = std::max(down, shown->max().y - cover.min().y);
            } else {
                up = std::max(up, cover.max().y - shown->min().y);
            }
        }
    }
    const Vector2 at = shown->center();
    // Subtracting two converted points leaves only the shift, turned from pixels into local units.
    return ScreenToLocal(transform(), at + Vector2(0, up - down)) - ScreenToLocal(transform(), at);
}

void Joystick::OnRelease(bool) {
    _base->object().SetActive(false);
}

}  // namespace engine
