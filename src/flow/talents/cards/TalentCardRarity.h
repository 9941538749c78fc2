#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"
#include "gameplay/upgrades/Rarity.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace minnow {

/// Gives the card on its object the background of a rarity.
class TalentCardRarity final : public Component {
public:
    static void Describe(Fields<TalentCardRarity>& fields);

    void SetRarity(Rarity rarity);

private:
    Ref<Sprite> _commonBg;
    Ref<Sprite> _rareBg;
    Ref<Sprite> _epicBg;
};

}  // namespace minnow
