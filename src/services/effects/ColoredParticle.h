#pragma once

#include <optional>
#include <vector>

#include "core/pools/IPool.h"
#include "engine/base/Color.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace minnow {

/// A pooled particle effect that can be played in any colour, and returns to its pool by itself.
class ColoredParticle final : public Component, public IPoolItem<ColoredParticle> {
public:
    static void Describe(Fields<ColoredParticle>& fields);

    void Activate(Color color);
    void Activate();
    /// Of its longest part, in seconds.
    float duration();

private:
    const std::vector<Ref<ParticleSystem>>& particles();

    std::vector<Ref<ParticleSystem>> _particlesCached;  // its own first
    std::optional<float> _duration;
};

}  // namespace minnow
