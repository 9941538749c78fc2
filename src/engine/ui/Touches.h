#pragma once

#include <map>

#include "engine/base/Event.h"
#include "engine/host/HostEvent.h"
#include "engine/ui/Control.h"

namespace engine {

/// Hands each finger to the control it lands on. Only the nearest thing that catches a touch gets it.
class Touches final : public Referable {
public:
    /// What a touch meets.
    struct Hit {
        Ref<Object> object;    // empty when nothing catches it
        Ref<Control> control;  // on or above that object; empty when none would answer
    };

    static Touches& current();

    Touches();

    /// `point` is in pixels from the bottom left of the screen.
    static Hit HitAt(Vector2 point);

    /// Every short touch that stays in place, whatever it lands on. It comes before the click of that touch.
    Event<Vector2> onTap;

private:
    struct Finger {
        Ref<Control> control;
        Vector2 start;
        double startTime = 0;  // real seconds
        bool strayed = false;
    };

    void Handle(const HostEvent& event);
    void Begin(const TouchEvent& touch);
    void Move(Finger& finger, Vector2 point);
    void End(int id, std::optional<Vector2> liftedAt);
    void DropLostControls();
    static void Release(Ref<Control> control, bool clicked);

    std::map<int, Finger> _fingers;
};

}  // namespace engine
