#pragma once

#include "engine/content/Curve.h"
#include "engine/content/EnumNames.h"
#include "engine/content/Gradient.h"
#include "engine/graphics/Decal.h"

namespace engine {

template <class T>
class Fields;

/// The kinds of decal that a particle can be.
inline EnumNames<DecalKind> NamesOf(DecalKind) {
    return {{"Bubble", DecalKind::Bubble},   {"Glow", DecalKind::Glow},   {"Dot", DecalKind::Dot},
            {"Sparkle", DecalKind::Sparkle}, {"Burst", DecalKind::Burst}, {"Ring", DecalKind::Ring}};
}

/// Where a particle lives once it is born.
enum class ParticleSpace {
    World,    // it stays behind when the emitter moves on
    Emitter,  // it moves with the emitter
    View,     // the birth area repeats without end, and the part round the middle of the picture is shown
};

inline EnumNames<ParticleSpace> NamesOf(ParticleSpace) {
    return {
        {"World", ParticleSpace::World}, {"Emitter", ParticleSpace::Emitter}, {"View", ParticleSpace::View}};
}

/// When particles are born, how they move and how they look. Pairs are the least and the most that a particle
/// gets. Lengths grow with the emitter's scale, and times are seconds of game time.
struct ParticleEffect {
    static void Describe(Fields<ParticleEffect>& fields);

    float duration = 0.1f;  // of the emission
    bool loop = false;
    bool prewarm = false;  // a loop starts as if it had long been running
    int burst = 0;         // particles at the start of each run through `duration`
    float rate = 0;        // particles a second
    Vector2 lifetime{0.5f, 0.5f};

    ParticleSpace space = ParticleSpace::World;
    Vector3 area;             // half the size of the box in which they are born
    float radius = 0;         // how far out along its own direction each one starts
    Vector2 speed;            // along a direction of its own
    Vector3 spread{1, 1, 1};  // weighs that direction: [1, 0, 1] keeps it level
    Vector3 velocity;         // added to each, turned with the emitter
    float drag = 0;           // how fast that motion dies away, per second
    float rise = 0;           // a steady climb, units a second
    float wobble = 0;         // how far it sways from side to side

    DecalKind look = DecalKind::Bubble;
    bool level = false;  // lies flat and is hidden by fishes, instead of facing the camera over everything
    Vector2 size{0.2f, 0.2f};
    float spin = 0;  // at most, in degrees a second either way; any spin also starts it at a random angle
    Curve sizeOverLife{{{0, 1}, {1, 1}}};
    Gradient colorOverLife;
};

}  // namespace engine
