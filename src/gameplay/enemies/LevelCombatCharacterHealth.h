#pragma once

#include "gameplay/enemies/FishComponent.h"

namespace minnow {

/// Keeps a fish's health at so many of the player's plain bites, whatever level the player reaches.
class LevelCombatCharacterHealth final : public FishComponent {
public:
    static void Describe(Fields<LevelCombatCharacterHealth>& fields);

    void Actualize();

private:
    void OnEnable() override;

    int _sameLevelHits = 3;
    int _deltaPerLevel = 1;  // more bites for each level above the player's
};

}  // namespace minnow
