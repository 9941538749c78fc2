#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Something that answers the touches that land on its object or beneath it, one finger at a time.
/// Points are pixels from the bottom left of the screen.
class Control : public Component {
public:
    static void Describe(Fields<Control>& fields) { fields.Data("interactable", &Control::_interactable); }

    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable) { _interactable = interactable; }
    bool isHeld() const { return _held; }

    /// Whether its rectangle catches touches even where no graphic does.
    virtual bool catchesTouches() const { return true; }
    /// Multiplies the colours of everything on and beneath its object.
    virtual Color tint() const { return kWhite; }

private:
    friend class Touches;

    virtual void OnPress(Vector2 /*point*/) {}
    virtual void OnDrag(Vector2 /*point*/) {}
    /// Follows every press. `clicked` when the finger was lifted from this control.
    virtual void OnRelease(bool /*clicked*/) {}

    bool _interactable = true;
    bool _held = false;
};

}  // namespace engine
