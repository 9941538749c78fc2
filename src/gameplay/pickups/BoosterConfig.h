#pragma once

#include "engine/content/DataObject.h"
#include "gameplay/executors/SelectableUpgradeExecutor.h"
#include "gameplay/pickups/BoosterGraphics.h"

namespace minnow {

/// A kind of pick-up that can be spawned. Its effect is given by whoever spawns it.
class BoosterConfig final : public DataObject {
public:
    static void Describe(Fields<BoosterConfig>& fields) {
        fields.Data("id", &BoosterConfig::id).NotEmpty();
        fields.Data("graphics", &BoosterConfig::graphics);
    }

    std::string id;  // kinds of one id share their idle graphics
    Ref<BoosterGraphics> graphics;
};

}  // namespace minnow
