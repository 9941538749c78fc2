#pragma once

#include "art/pictures/FishPortrait.h"
#include "art/scenery/FloorPlan.h"

namespace minnow {

/// A sprite that stands for a level: a few fishes in a small floor plan, seen from low down.
class LevelPicture final : public PictureSprite, public FloorPlan {
public:
    static void Describe(Fields<LevelPicture>& fields);

private:
    std::shared_ptr<const Picture> Compose() const override;

    std::vector<PosedFish> _fishes;
    float _distance = 12;  // from the point 1 above the plan's origin
    float _pitch = 38;     // degrees
};

}  // namespace minnow
