#pragma once

#include "art/fish/FishSpecies.h"
#include "engine/ui/images/PictureSprite.h"

namespace minnow {

/// A fish that holds still for a picture.
struct PosedFish {
    static void Describe(Fields<PosedFish>& fields);

    MeshDraw Draw() const;

    Ref<FishSpecies> species;
    Vector3 at;
    float yaw = 126;  // degrees; 180 faces the viewer
    float roll = 0;   // degrees
    float scale = 1;
    float mouth = 1;  // 0 shut, 1 open
};

/// A sprite of one fish on a clear background, framed to fill it.
class FishPortrait final : public PictureSprite {
public:
    static void Describe(Fields<FishPortrait>& fields);

private:
    std::shared_ptr<Picture> Compose() const override;

    PosedFish _fish;
    Vector2Int _pixels{512, 512};
};

}  // namespace minnow
