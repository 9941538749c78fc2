#pragma once

#include <optional>

#include "core/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/Control.h"

namespace minnow {

/// One finger on the screen: a bot's only way to act on the game. Points are pixels from the bottom left.
class Thumb {
public:
    explicit Thumb(HeadlessHost& host, int finger = 0) : _host(host), _finger(finger) {}

    /// Whether a tap on the middle of the control would be answered by it.
    static bool CanReach(const Control& control);

    void Press(Vector2 point);
    /// Does nothing while the finger is up.
    void Drag(Vector2 point);
    void Lift();
    /// For a finger that the game has lost, as it does when it starts afresh: it is up, and nothing is sent.
    void Forget();
    void Tap(Vector2 point);
    /// Holds the stick at a tilt of length 1 or less, taking hold of it first if need be.
    void Steer(Vector2 tilt);

    bool isDown() const { return _isDown; }
    /// How far the finger has pushed the stick that it took hold of, as a share of the stick's range: 0 when
    /// it is up, pressed elsewhere or let go of. It is worked out from the finger, whatever the stick made of
    /// it.
    float tilt() const;

private:
    void Send(TouchEvent::Phase phase, Vector2 point);

    HeadlessHost& _host;
    int _finger;
    bool _isDown = false;
    Vector2 _point;
    std::optional<Vector2> _stickPressedAt;
};

}  // namespace minnow
