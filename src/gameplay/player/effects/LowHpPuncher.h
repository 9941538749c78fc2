#pragma once

#include "gameplay/player/effects/LowHpEffect.h"

namespace minnow {

class Puncher;

/// Throbs while health is low.
class LowHpPuncher final : public LowHpEffect {
public:
    static void Describe(Fields<LowHpPuncher>& fields);

private:
    void OnStart() override;
    void OnStop() override;

    Ref<Puncher> _puncher;
};

}  // namespace minnow
