#pragma once

#include "core/Engine.h"
#include "engine/graphics/shapes/Disc.h"

namespace minnow {

/// Marches the dashes of rings round and round.
class DiscOffsetCycling final : public Component {
public:
    static void Describe(Fields<DiscOffsetCycling>& fields);

private:
    void OnFrame() override;

    std::vector<Ref<Disc>> _discs;
    float _maxOffset = 0;
    float _offsetSpeed = 0;  // dashes a second

    float _offset = 0;
};

}  // namespace minnow
