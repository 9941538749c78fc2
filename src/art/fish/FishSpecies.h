#pragma once

#include <array>

#include "art/fish/FishShape.h"
#include "engine/content/DataObject.h"
#include "engine/graphics/WorldView.h"

namespace minnow {

/// How a species moves when it cruises.
struct SwimStyle {
    static void Describe(Fields<SwimStyle>& fields);

    float wag = 0.1f;   // the tail's reach, in body lengths
    float waves = 3;    // radians of phase along the body
    float flap = 0;     // how far the side fins beat
    float gape = 0.9f;  // how far the mouth hangs open, from 0 to 1
};

/// How finely a fish is lofted.
enum class FishDetail { Coarse, Normal, Fine };

/// The look of one kind of fish. Each of its meshes is lofted when first drawn, and shared from then on.
class FishSpecies final : public DataObject, public FishShape {
public:
    static void Describe(Fields<FishSpecies>& fields);

    const SharedMesh& mesh(FishDetail detail) const;
    /// Adds the blob beneath a fish of this kind that is `length` long.
    void CastShadow(WorldView& view, Vector3 position, Vector3 forward, float length,
                    float opacity = 1) const;

    float size = 1;  // from nose to tail root, in world units
    SwimStyle swim;

private:
    mutable std::array<SharedMesh, 3> _meshes;
};

}  // namespace minnow
