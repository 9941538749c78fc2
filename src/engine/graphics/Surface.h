#pragma once

#include "engine/base/Color.h"

namespace engine {

template <class T>
class Fields;

/// How a mesh takes the light and the water. The defaults suit a fish.
struct Surface {
    static void Describe(Fields<Surface>& fields);

    Color ink = Color::Hex(0x14275A);  // the outline; its alpha is how far it hides the darkened skin
    float outlineWidth = 4.5f;         // design pixels; 0 for none
    float haze = 0.2f;                 // share of the water's haze
    float gloss = 0.5f;
    float caustics = 0;        // any at all makes it scenery, which has no gloss and no eyes
    Color tint = kClear;       // its alpha is how far it replaces the lit colour
    Color emission = kBlack;   // light of its own: white turns the whole mesh white
    float fade = 0;            // how far it blends into the sand
    bool seenThrough = false;  // its outline is drawn over whatever hides it; a `SeenThrough` sets it

    bool operator==(const Surface&) const = default;
};

/// Rocks and plants: hazier than fishes, dappled, and outlined in their own colour.
inline constexpr Surface kPropSurface{
    .ink = Color::Hex(0x14275A, 0.35f), .outlineWidth = 3.2f, .haze = 0.6f, .gloss = 0, .caustics = 0.3f};

/// How a mesh is bent. A fish is 1 long, with its nose at z = 0.5. The defaults leave a mesh as lofted.
struct MeshPose {
    float phase = 0;  // of the stroke, radians
    float wag = 0;    // the tail's reach, in body lengths
    float waves = 0;  // radians of phase along one body length
    float turn = 0;   // a steady bend of the spine; positive sweeps the tail to the right
    float mouth = 1;  // 0 shut, 1 open
    float flap = 0;   // how far the sides beat up and down
};

}  // namespace engine
