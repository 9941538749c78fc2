/*
 * Turns a noted span of emission into particles at the moment of drawing. Play, Stop and Clear
 * mostly move the times that bound the emission; Draw then has EmitUntil make the births that are
 * due, drops the dead and draws the rest. _emittedUntil marks how far births have been handled,
 * and the last drawn time and position let Emit spread births along the emitter's way.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/graphics/Viewer.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/RunScoped.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// Particles keep off the world's random numbers, so that watching a game does not change it.
struct ParticleRandom : RandomStream {};

/// Calls `visit` with each of the times `start`, `start + interval` and so on that lies in [from, to).
template <class Visit>
void ForEachBeat(double start, double interval, double from, double to, Visit&& visit) {
    // The first beat at or after `from` is found by rounding up: with start 10, interval 0.5 and
    // from 10.6, beat 2 at 11.0. Each time is computed from its index, so rounding errors do not
    // add up.
    for (auto beat = static_cast<std::int64_t>(std::ceil((from - start) / interval));; ++beat) {
        const double time = start + static_cast<double>(beat) * interval;
        // A beat exactly at `to` is left for the next call, which starts there, so it is not born
        // twice.
        if (time >= to) {
            return;
        }
        visit(time);
    }
}

/// The farthest that a particle gets from an emitter of scale 1 that stands still.
float Range(const ParticleEffect& effect) {
    // Drag is left out, as it can only shorten the way.
    const float speed = std::abs(effect.speed.y) + glm::length(effect.velocity) + std::abs(effect.rise);
    return glm::length(effect.area) + effect.radius + effect.size.y + speed * effect.lifetime.y;
}

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Data("effect", &ParticleSystem::_effect);
    fields.Data("startColor", &ParticleSystem::_startColor);
    fields.Data("playOnEnable", &ParticleSystem::_playOnEnable);
}

ParticleSystem::ParticleSystem() {
    // One default effect is shared by all systems. It has no burst and no rate, so a system
    // without an effect of its own emits nothing.
    static const auto kSilent = std::make_shared<const ParticleEffect>();
    _effect = kSilent;
}

void ParticleSystem::Play(bool withChildren) {
    if (!_effect->loop || !isEmitting()) {
        // A prewarmed loop is dated back by the longest lifetime. With 3 seconds, the first draw
        // makes the births of the last 3 seconds, already aged to match.
        const double headStart = _effect->loop && _effect->prewarm ? maxStartLifetime() : 0;
        _emissionStart = _emittedUntil = Time::time() - headStart;
        _emissionEnd = _effect->loop ? std::numeric_limits<double>::infinity() : _emissionStart + duration();
        // A last draw this long ago makes the share in Emit come out as 1, so the first births are
        // not strung out from where an earlier run was drawn.
        _lastDrawn = kLongAgo;
    }
    if (withChildren) {
        ForChildren(&ParticleSystem::Play);
    }
}

void ParticleSystem::Stop(bool withChildren) {
    // Taking the earlier time keeps a finished emission from being prolonged.
    _emissionEnd = std::min(_emissionEnd, Time::time());
    if (withChildren) {
        ForChildren(&ParticleSystem::Stop);
    }
}

void ParticleSystem::Clear(bool withChildren) {
    _particles.clear();
    // Births that are due but not yet made are skipped too, or the next draw would bring them
    // back.
    _emittedUntil = std::max(_emittedUntil, Time::time());
    if (!isEmitting()) {
        // With the end this far back, isPlaying() turns false at once instead of after another
        // lifetime.
        _emissionEnd = kLongAgo;
    }
    if (withChildren) {
        ForChildren(&ParticleSystem::Clear);
    }
}

bool ParticleSystem::isEmitting() const {
    return Time::time() < _emissionEnd;
}

bool ParticleSystem::isPlaying() const {
    return Time::time() < _emissionEnd + maxStartLifetime();
}

float ParticleSystem::duration() const {
    return _effect->duration;
}

float ParticleSystem::maxStartLifetime() const {
    return _effect->lifetime.y;
}

void ParticleSystem::Draw(Viewer& viewer) {
    if (!isPlaying()) {
        _particles.clear();
        return;
    }
    const double now = Time::time();
    const Vector3 position = transform().position();
    // Out of sight nothing is born and the times stand still, so EmitUntil catches up once the
    // emitter is seen. View particles follow the camera, so the emitter's place does not matter
    // for them.
    if (_effect->space == ParticleSpace::View ||
        viewer.Sees(position, Range(*_effect) * transform().worldScale().x)) {
        EmitUntil(now);
        // These change only after EmitUntil, because Emit still needs the values of the previous
        // draw.
        _lastDrawn = now;
        _lastDrawnPosition = position;
    }
    std::erase_if(_particles, [&](const Particle& particle) { return !particle.IsAliveAt(now); });
    for (const Particle& particle : _particles) {
        particle.Draw(viewer, *_effect, Placed(particle.PositionAt(*_effect, now), viewer), now);
    }
}

void ParticleSystem::OnEnable() {
    Visual::OnEnable();
    if (_playOnEnable) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Visual::OnDisable();
    // Stop has to come first: Clear resets the end only when nothing is emitting any more.
    Stop(false);
    Clear(false);
}

void ParticleSystem::ForChildren(void (ParticleSystem::*action)(bool)) {
    if (transform().childCount() == 0) {
        return;
    }
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        // The children are called with false, so that they do not pass the call on again.
        if (system != this) {
            (*system.*action)(false);
        }
    }
}

void ParticleSystem::EmitUntil(double time) {
    // Older births would be dead by now. With a longest lifetime of 2, ten unseen seconds cost
    // only the births of the last 2.
    const double from = std::max(_emittedUntil, time - maxStartLifetime());
    const double to = std::min(time, _emissionEnd);
    if (from >= to) {
        return;
    }
    _emittedUntil = to;
    // A burst falls at the start of each run. Without a loop the emission ends just as the second
    // would be due, so there is only one.
    ForEachBeat(_emissionStart, duration(), from, to, [&](double birthTime) {
        for (int count = 0; count < _effect->burst; ++count) {
            Emit(birthTime, time);
        }
    });
    if (_effect->rate > 0) {
        ForEachBeat(_emissionStart, 1.0 / _effect->rate, from, to,
                    [&](double birthTime) { Emit(birthTime, time); });
    }
}

void ParticleSystem::Emit(double birthTime, double now) {
    // In Emitter space the position stays zero, and Placed adds the emitter's current one at each
    // draw.
    Particle::Birth birth{birthTime, {}, transform().rotation(), transform().worldScale().x, _startColor};
    if (_effect->space != ParticleSpace::Emitter) {
        // Births are strung along the way that the emitter has come since the last frame.
        const auto share = static_cast<float>((birthTime - _lastDrawn) / (now - _lastDrawn));
        // With draws at 10.0 and 10.1, a birth at 10.025 lies a quarter of the way along.
        birth.position = Lerp(_lastDrawnPosition, transform().position(), share);
    }
    _particles.emplace_back(*_effect, birth, RunScoped<ParticleRandom>());
}

Vector3 ParticleSystem::Placed(Vector3 position, const Viewer& viewer) const {
    if (_effect->space == ParticleSpace::Emitter) {
        return position + transform().position();
    }
    if (_effect->space == ParticleSpace::View) {
        const Lens& lens = viewer.view().lens;
        const Vector3 gaze = lens.rotation * kForward;
        // This is where the middle of the picture meets height 0: from height 10 with a gaze.y of
        // -0.5, it is 20 along the gaze. The floor of 0.1 keeps a level or rising gaze from
        // dividing by zero or pointing backwards.
        const Vector3 middle = lens.position + gaze * (lens.position.y / std::max(-gaze.y, 0.1f));
        const Vector3 tile = _effect->area * transform().worldScale().x * 2.0f;
        // Moving by whole tiles brings the particle within half a tile of the middle: with tile
        // 20, position 3 and middle 48, it moves 2 tiles to 43.
        position.x += tile.x * std::round((middle.x - position.x) / tile.x);
        position.z += tile.z * std::round((middle.z - position.z) / tile.z);
    }
    return position;
}

}  // namespace engine
