#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/Visual.h"
#include "engine/particles/Particle.h"

namespace engine {

/// Emits the particles of one effect. Disabling it stops and clears it.
///
/// Playing only notes the time. Particles are made when a frame is drawn, for the births since the last one.
class ParticleSystem final : public Visual {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    ParticleSystem();

    /// Starts the emission anew, unless it is a loop that is already running.
    void Play(bool withChildren = true);
    /// Ends the emission. Particles already born live on.
    void Stop(bool withChildren = true);
    /// Removes the particles. An emission goes on.
    void Clear(bool withChildren = true);

    bool isEmitting() const;
    /// Emitting, or recently enough for a particle to be alive.
    bool isPlaying() const;
    /// Seconds of emission.
    float duration() const;
    /// The longest that a particle lives, in seconds.
    float maxStartLifetime() const;
    Color startColor() const { return _startColor; }
    void setStartColor(Color color) { _startColor = color; }

    void Draw(Viewer& viewer) override;

private:
    static constexpr double kLongAgo = -1e9;

    void OnEnable() override;
    void OnDisable() override;
    void ForChildren(void (ParticleSystem::*action)(bool));
    void EmitUntil(double time);
    void Emit(double birthTime, double now);
    Vector3 Placed(Vector3 position, const Viewer& viewer) const;

    std::shared_ptr<const ParticleEffect> _effect;
    Color _startColor;
    bool _playOnEnable = false;

    // In game time.
    double _emissionStart = kLongAgo;
    double _emissionEnd = kLongAgo;
    double _emittedUntil = kLongAgo;  // births before this have been dealt with
    double _lastDrawn = kLongAgo;
    Vector3 _lastDrawnPosition;
    std::vector<Particle> _particles;
};

}  // namespace engine
