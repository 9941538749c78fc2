#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// Marks what must stay in sight in play, such as a fish or the player: a piece of the interface that stands
/// over the play with a `SightFader` grows faint while it lies behind.
class InSight final : public Component {
public:
    static void Describe(Fields<InSight>& fields);

    /// Those that are enabled now.
    static const std::vector<Ref<InSight>>& enabled();

    /// In world units around its object, grown with its scale.
    float radius() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _radius = 0.6f;
};

}  // namespace engine
