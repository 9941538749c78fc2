#pragma once

#include <functional>
#include <vector>

#include "engine/scene/EnabledRoll.h"
#include "engine/scene/Object.h"

namespace engine {

class Camera;

/// A round patch of the screen, in pixels.
struct ScreenDisc {
    Vector2 centre;
    float radius = 0;

    bool Overlaps(const Rect& rect) const {
        return glm::length(glm::clamp(centre, rect.min(), rect.max()) - centre) < radius;
    }
};

/// Marks what must stay in sight in play, such as a fish or the player: a piece of the interface that stands
/// over the play with a `SightFader` grows faint while it lies behind. The bars give way only to what is
/// urgent.
class InSight final : public EnabledRoll<InSight> {
public:
    static void Describe(Fields<InSight>& fields);

    /// In world units around its object, grown with its scale.
    float radius() const;
    /// Whether even the bars over the play give way to it, as they do to a boss or to a threat near the
    /// player.
    bool urgent() const { return _urgent || (_urgency && _urgency()); }
    /// Asked only by the bars that give way, so that a crowd costs nothing where there are none.
    void setUrgency(std::function<bool()> urgency) { _urgency = std::move(urgency); }
    /// Whether signs over the world give way where they would lie on it, as others' badges do on the player.
    bool clearOfSigns() const { return _clearOfSigns; }
    /// Where `camera` shows it; none while it is behind the camera.
    std::optional<ScreenDisc> OnScreen(const Camera& camera) const;

private:
    float _radius = 0.6f;
    bool _urgent = false;  // always
    std::function<bool()> _urgency;
    bool _clearOfSigns = false;
};

}  // namespace engine
