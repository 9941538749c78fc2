#pragma once

#include "art/loft/Loft.h"
#include "engine/scene/Random.h"

// What grows and lies on the sea floor. Each shape stands on the origin, is about 1 in radius unless it says
// otherwise, and runs from a `base` colour to a `tip` colour.
namespace minnow {

/// The two colours of a shape.
struct Tones {
    Color base;
    Color tip;
};

/// A faceted boulder, 1.2 tall, with moss on its flat top.
void LoftRock(Loft& loft, Tones tones, RandomStream& random);
/// A bush of forking, round-tipped branches.
void LoftCoral(Loft& loft, Tones tones, RandomStream& random);
/// Four leaning cups, dark inside.
void LoftSponge(Loft& loft, Tones tones, RandomStream& random);
/// A tuft of wavy leaves, up to 1.9 tall, that sway in the current.
void LoftKelp(Loft& loft, Tones tones, RandomStream& random);
void LoftStarfish(Loft& loft, Tones tones);
/// A ribbed fan that lies flat, hinged at the origin and opening along z.
void LoftScallop(Loft& loft, Tones tones);

}  // namespace minnow
