/*
 * Lofts the parts of a prop, in their order, into one shape, and keeps the first variant as a
 * finished mesh.
 */
#include "art/props/PropModel.h"

#include "engine/content/Fields.h"

namespace minnow {

void PropModel::Describe(Fields<PropModel>& fields) {
    fields.Data("parts", &PropModel::parts).NotEmpty();
    fields.Data("radius", &PropModel::radius).Above(0).AtMost(20);
    fields.Data("shade", &PropModel::shade).Between(0, 1);
    fields.Data("solid", &PropModel::solid);
    fields.Data("ink", &PropModel::ink);
}

Loft PropModel::LoftVariant(const PropPalette& palette, int variant) const {
    // The variant is the seed, and the parts draw from this one stream in turn, so reordering them
    // can reshape the random ones.
    RandomStream random(static_cast<std::uint64_t>(variant));
    // With three corals, variant 4 wears 4 % 3 = 1, the second. The palette must hold at least
    // one.
    const Color coral = palette.coral[static_cast<std::size_t>(variant) % palette.coral.size()];
    Loft loft;
    for (const PropPart& part : parts) {
        part.LoftInto(loft, palette, coral, random);
    }
    return loft;
}

const SharedMesh& PropModel::mesh() const {
    if (!_mesh) {
        _mesh = LoftVariant({}, 0).Finish();
    }
    return _mesh;
}

}  // namespace minnow
