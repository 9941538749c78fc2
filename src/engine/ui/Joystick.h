#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// A stick that appears under the finger and trails after it. Its area is whatever graphic catches touches on
/// its object. It is drawn clear of the interface's covers, though it steers from where the finger came down.
/// It only shows and reports the finger: steering, and the keys, are the game's.
class Joystick final : public Control {
public:
    static void Describe(Fields<Joystick>& fields);

    /// Each from -1 to 1; nothing while nobody holds it.
    Vector2 direction() const;
    float horizontal() const { return direction().x; }
    float vertical() const { return direction().y; }
    float range() const { return _range; }

    bool catchesTouches() const override { return false; }

private:
    void OnCreate() override;
    void OnPress(Vector2 point) override;
    void OnDrag(Vector2 point) override;
    void OnRelease(bool clicked) override;
    /// How far the base must be drawn from its centre to keep off the covers, in the joystick's units.
    Vector2 ClearOfCovers() const;

    Ref<RectTransform> _base;  // a child
    Ref<RectTransform> _knob;  // a child of the base
    float _range = 110;        // canvas units from the centre to full tilt
    Vector2 _tilt;
    Vector2 _centre;  // where the stick steers from
};

}  // namespace engine
