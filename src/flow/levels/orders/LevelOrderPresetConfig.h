/*
 * Wraps a LevelOrdersPreset in a content object and serves its sets through the ILevelOrdersPreset
 * interface. Both getters return a reference into preset, not a copy, so the result must not
 * outlive this object.
 */
#pragma once

#include "engine/content/DataObject.h"
#include "flow/levels/orders/LevelOrdersPreset.h"

namespace minnow {

/// A level's orders, written by hand.
class LevelOrderPresetConfig final : public DataObject, public ILevelOrdersPreset {
public:
    static void Describe(Fields<LevelOrderPresetConfig>& fields) {
        fields.Data("preset", &LevelOrderPresetConfig::preset);
    }

    const std::vector<OrderSetPreset>& sets() const { return preset.sets; }
    const std::vector<OrderSetPreset>& GetSets() const override { return sets(); }

    LevelOrdersPreset preset;
};

}  // namespace minnow
