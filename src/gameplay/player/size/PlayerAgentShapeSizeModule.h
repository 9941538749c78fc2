#pragma once

#include "services/modules/SizeModule.h"

namespace minnow {

/// Sizes the room that other fishes leave the player as they steer round it.
class PlayerAgentShapeSizeModule final : public SizeModule {
private:
    void InitStartSize() override;
    void UpdateSize() override;

    float _startRadius = 0;
};

}  // namespace minnow
