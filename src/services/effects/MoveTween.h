#pragma once

#include <functional>
#include <memory>

#include "core/Engine.h"
#include "engine/base/Math.h"

namespace engine {
class Transform;
}  // namespace engine

namespace minnow {

class MoveFx;

/// A handle to one toss of a `MoveFx`. It starts at once, and its settings may change on the way.
class MoveTween {
public:
    MoveTween(Transform& target, Transform& destinationPoint, MoveFx& moveFx);

    /// Where it lands, in the destination's own axes.
    MoveTween SetDestinationDelta(Vector3 destinationDelta) const;
    /// Whether the target becomes a child of the destination when it lands.
    MoveTween SetChangeParent(bool changeParent) const;
    MoveTween SetProgress(float progress) const;
    /// Whether a target that turns and changes parent ends exactly aligned with it.
    MoveTween SetLocalMove(bool localMove) const;
    MoveTween OnComplete(std::function<void()> onComplete) const;
    /// Flies straight.
    MoveTween DisableOffsets() const;

private:
    struct Flight;

    std::shared_ptr<Flight> _flight;
};

}  // namespace minnow
