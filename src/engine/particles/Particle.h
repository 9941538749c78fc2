#pragma once

#include "engine/graphics/Decal.h"

namespace engine {

struct ParticleEffect;
class RandomStream;
class Viewer;

/// One particle. All that it does follows from how it was born, so nothing needs to step it.
class Particle {
public:
    /// The emitter at the instant of a birth.
    struct Birth {
        double time;
        Vector3 position;
        Quaternion rotation;
        float scale;
        Color color;
    };

    Particle(const ParticleEffect& effect, const Birth& birth, RandomStream& random);

    bool IsAliveAt(double time) const { return time < _birthTime + _lifetime; }
    Vector3 PositionAt(const ParticleEffect& effect, double time) const;
    void Draw(Viewer& viewer, const ParticleEffect& effect, Vector3 position, double time) const;

private:
    double _birthTime;
    float _lifetime;
    float _scale;
    float _size;
    float _phase;  // radians: sets its sway and its first angle apart from the others'
    float _spin;   // radians a second
    Vector3 _origin;
    Vector3 _velocity;
    Color _color;
};

}  // namespace engine
