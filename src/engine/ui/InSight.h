#pragma once

#include <vector>

#include "engine/scene/EnabledRoll.h"
#include "engine/scene/Object.h"

namespace engine {

/// Marks what must stay in sight in play, such as a fish or the player: a piece of the interface that stands
/// over the play with a `SightFader` grows faint while it lies behind.
class InSight final : public EnabledRoll<InSight> {
public:
    static void Describe(Fields<InSight>& fields);

    /// In world units around its object, grown with its scale.
    float radius() const;

private:
    float _radius = 0.6f;
};

}  // namespace engine
