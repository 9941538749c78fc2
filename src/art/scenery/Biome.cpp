/*
 * Describes a biome and the props that grow in it, and keeps each prop lofted in the biome's own
 * colours.
 */
#include "art/scenery/Biome.h"

#include "engine/content/Fields.h"

namespace minnow {

void Growth::Describe(Fields<Growth>& fields) {
    fields.Data("model", &Growth::model);
    fields.Data("weight", &Growth::weight).Above(0);
    fields.Data("scale", &Growth::scale);
    fields.Check(
        [](const Growth& growth) {
            return growth.scale.x > 0 && growth.scale.y >= growth.scale.x && growth.scale.y <= 10;
        },
        "a scale is [least, most], both above 0 and at most 10");
}

void Biome::Describe(Fields<Biome>& fields) {
    fields.Extends<Water>();
    fields.Data("rock", &Biome::rock);
    fields.Data("moss", &Biome::moss);
    fields.Data("kelp", &Biome::kelp);
    fields.Data("kelpTip", &Biome::kelpTip);
    // LoftVariant takes a remainder by the number of corals, so the list must not be empty.
    fields.Data("coral", &Biome::coral).NotEmpty();
    fields.Data("boulder", &Biome::boulder);
    fields.Data("border", &Biome::border).NotEmpty();
    // Alone among the lists of growths, this one may be empty; the Dresser then skips the fringe.
    fields.Data("fringe", &Biome::fringe);
    fields.Data("tops", &Biome::tops).NotEmpty();
    fields.Data("litter", &Biome::litter).NotEmpty();
}

const Loft& Biome::LoftOf(const PropModel& model, int variant) const {
    // One lookup both finds and reserves the entry. A map does not move its entries, so references
    // given out earlier survive later additions.
    const auto [entry, isNew] = _lofts.try_emplace({&model, variant});
    if (isNew) {
        entry->second = model.LoftVariant(*this, variant);
    }
    return entry->second;
}

}  // namespace minnow
