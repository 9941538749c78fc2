/*
 * Loads a species from data, builds its meshes on demand and places its shadow. The mesh cache
 * belongs to the species, so fish of one kind draw from the same meshes.
 */
#include "art/fish/FishSpecies.h"

#include "art/fish/FishLoft.h"
#include "engine/content/Fields.h"

namespace minnow {

void SwimStyle::Describe(Fields<SwimStyle>& fields) {
    fields.Data("wag", &SwimStyle::wag);
    fields.Data("waves", &SwimStyle::waves);
    fields.Data("flap", &SwimStyle::flap);
    fields.Data("gape", &SwimStyle::gape).Between(0, 1);
}

void FishSpecies::Describe(Fields<FishSpecies>& fields) {
    fields.Data("size", &FishSpecies::size).Above(0);
    fields.Data("body", &FishSpecies::body);
    fields.Data("mouth", &FishSpecies::mouth);
    fields.Data("eyes", &FishSpecies::eyes);
    fields.Data("fins", &FishSpecies::fins);
    fields.Data("pattern", &FishSpecies::pattern);
    fields.Data("spikes", &FishSpecies::spikes);
    fields.Data("crest", &FishSpecies::crest);
    fields.Data("whip", &FishSpecies::whip);
    fields.Data("lure", &FishSpecies::lure);
    fields.Data("hammer", &FishSpecies::hammer);
    fields.Data("horns", &FishSpecies::horns);
    fields.Data("crown", &FishSpecies::crown);
    fields.Data("swim", &FishSpecies::swim);
    fields.Data("colors", &FishSpecies::colors);
}

const SharedMesh& FishSpecies::mesh(FishDetail detail) const {
    // Indexed by FishDetail, in the order of its values. A new detail needs an entry here and a
    // larger `_meshes`.
    constexpr std::array kSegmentShares{0.62f, 1.1f, 2.0f};
    const auto index = static_cast<std::size_t>(detail);
    // An empty slot means not lofted yet. Once filled it is kept, so later changes to the shape's
    // fields do not reach that mesh.
    if (!_meshes[index]) {
        _meshes[index] = LoftFish(*this, kSegmentShares[index]);
    }
    return _meshes[index];
}

void FishSpecies::CastShadow(WorldView& view, Vector3 position, Vector3 forward, float length,
                             float opacity) const {
    // Dropping the height keeps the shadow level while the fish pitches. `forward` needs a level
    // part to give a heading.
    const Quaternion heading = LookRotation({forward.x, 0, forward.z});
    // For a length of 2 and a body width of 0.3, the shadow's arms are 0.42 across and 1.24 along.
    view.AddShadow(position, heading * kRight * length * (0.06f + 0.5f * body.width),
                   heading * kForward * length * 0.62f, opacity);
}

}  // namespace minnow
