#pragma once

#include "gameplay/player/bite/EatAnimation.h"

namespace minnow {

/// What a companion's bite and swallow look like.
class SummonEatAnimation final : public EatAnimation {
public:
    static void Describe(Fields<SummonEatAnimation>& fields);

private:
    const EatConfig& config() const override { return *_config; }
    Transform& punchTarget() const override;

    Ref<EatConfig> _config;
};

}  // namespace minnow
