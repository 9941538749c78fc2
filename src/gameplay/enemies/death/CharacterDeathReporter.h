#pragma once

#include "gameplay/enemies/FishComponent.h"

namespace minnow {

/// Reports a dead fish as eaten, however it died, so that its spawn place sends the next.
class CharacterDeathReporter final : public FishComponent {
public:
    static void Describe(Fields<CharacterDeathReporter>& fields);

private:
    void OnEnable() override;

    float _delay = 0;  // seconds of game time
};

}  // namespace minnow
