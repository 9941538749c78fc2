#pragma once

#include "art/pictures/FishPortrait.h"
#include "art/scenery/FloorPlan.h"

namespace minnow {

/// A live sprite that stands for a level: a few fishes hovering in a small floor plan, seen from low down.
/// The water, the plants and the fishes move with the game's clock.
class LevelPicture final : public PictureSprite, public FloorPlan {
public:
    static void Describe(Fields<LevelPicture>& fields);

private:
    std::shared_ptr<Picture> Compose() const override;
    bool Animate(Picture& picture, float seconds) const override;

    std::vector<PosedFish> _fishes;
    float _distance = 12;  // from the point 1 above the plan's origin
    float _pitch = 38;     // degrees
};

}  // namespace minnow
