/*
 * Computes a particle's place and look straight from its age. The constructor makes all the random
 * choices and turns and scales them by the emitter at birth; PositionAt and Draw then only read
 * them, so any time can be asked for in any order. The same effect must be passed in each time,
 * since the particle does not keep it.
 */
#include "engine/particles/Particle.h"

#include "engine/graphics/Viewer.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Random.h"

namespace engine {
namespace {

constexpr float kWobbleRate = 4;  // radians a second

}  // namespace

Particle::Particle(const ParticleEffect& effect, const Birth& birth, RandomStream& random)
    : _birthTime(birth.time),
      _lifetime(random.Range(effect.lifetime.x, effect.lifetime.y)),
      _scale(birth.scale),
      _size(random.Range(effect.size.x, effect.size.y) * birth.scale),
      _phase(random.Range(0.0f, 2 * kPi)),
      _spin(glm::radians(random.Range(-effect.spin, effect.spin))),
      _color(birth.color) {
    const Vector3 inBox = Vector3{random.Value(), random.Value(), random.Value()} * 2.0f - 1.0f;
    const Vector3 direction = Normalized(random.InsideUnitSphere() * effect.spread);
    const float speed = random.Range(effect.speed.x, effect.speed.y);
    // The scale applies to the offset from the emitter and not to the emitter's own position.
    _origin = birth.position + birth.rotation * (inBox * effect.area + direction * effect.radius) * _scale;
    _velocity = birth.rotation * (direction * speed + effect.velocity) * _scale;
}

Vector3 Particle::PositionAt(const ParticleEffect& effect, double time) const {
    const auto age = static_cast<float>(time - _birthTime);
    // This is the distance covered at a speed that decays exponentially: with drag 2 and age 1 it
    // is about 0.43 instead of 1, and it never passes 1 / drag. Zero drag needs its own case, as
    // it would divide by zero.
    const float travel = effect.drag > 0 ? (1 - std::exp(-effect.drag * age)) / effect.drag : age;
    // Taking off the sine at birth makes the sway start from 0, so the particle appears exactly at
    // its origin.
    const float sway = effect.wobble * (std::sin(_phase + kWobbleRate * age) - std::sin(_phase));
    return _origin + _velocity * travel + Vector3(sway, effect.rise * age, 0) * _scale;
}

void Particle::Draw(Viewer& viewer, const ParticleEffect& effect, Vector3 position, double time) const {
    const auto age = static_cast<float>(time - _birthTime);
    const float life = age / _lifetime;
    const float angle = effect.spin > 0 ? _phase + _spin * age : 0;
    const Vector2 turn =
        Vector2(std::cos(angle), std::sin(angle)) * _size * effect.sizeOverLife.Evaluate(life);
    // Both axes are halved, so that the two sides together span the full size. At angle 0 they
    // point right and up, at 90 degrees up and left.
    const Vector3 right = (effect.level ? kRight : viewer.right()) * 0.5f;
    const Vector3 up = (effect.level ? kForward : viewer.up()) * 0.5f;
    const Decal decal =
        Decal::Around(effect.look, position, right * turn.x + up * turn.y, up * turn.x - right * turn.y,
                      _color * effect.colorOverLife.Evaluate(life));
    if (effect.level) {
        viewer.AddDecal(decal);
    } else {
        viewer.AddOverlay(decal);
    }
}

}  // namespace engine
