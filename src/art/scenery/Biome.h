#pragma once

#include <map>

#include "art/props/PropModel.h"
#include "engine/graphics/Water.h"

namespace minnow {

/// One kind of prop that a biome strews about.
struct Growth {
    static void Describe(Fields<Growth>& fields);

    Ref<PropModel> model;
    float weight = 1;           // its share among the others of its list
    Vector2 scale{0.8f, 1.1f};  // least and most
};

/// A stretch of sea: its colours, its rocks and what grows among them.
class Biome final : public DataObject, public Water, public PropPalette {
public:
    static constexpr int kVariants = 9;  // of each prop

    static void Describe(Fields<Biome>& fields);

    /// A prop in this biome's colours, lofted on first use.
    const Loft& LoftOf(const PropModel& model, int variant) const;

    Ref<PropModel> boulder;      // what the walls are made of
    std::vector<Growth> border;  // at the foot of the walls
    std::vector<Growth> fringe;  // in clumps a little out from them, low enough not to hide a fish
    std::vector<Growth> tops;    // on the boulders
    std::vector<Growth> litter;  // on the open floor, low enough to swim over

private:
    mutable std::map<std::pair<const PropModel*, int>, Loft> _lofts;
};

}  // namespace minnow
