#pragma once

#include "art/props/PropPart.h"
#include "engine/content/DataObject.h"

namespace minnow {

/// Anything that is not a fish, put together from simple shapes: a coral, a coin, a wreck.
class PropModel final : public DataObject {
public:
    static void Describe(Fields<PropModel>& fields);

    /// Each variant grows differently, and wears the next of the palette's corals.
    Loft LoftVariant(const PropPalette& palette, int variant) const;
    /// The first variant in the default palette, lofted once and shared.
    const SharedMesh& mesh() const;

    std::vector<PropPart> parts;
    float radius = 0.5f;                      // of the ground that it covers
    float shade = 1;                          // how much it darkens that ground, from 0 to 1
    bool solid = false;                       // as a landmark, whether fishes must swim round it
    Color ink = Color::Hex(0x14275A, 0.35f);  // of a `Prop`; the alpha is how far it hides the darkened skin

private:
    mutable SharedMesh _mesh;
};

}  // namespace minnow
