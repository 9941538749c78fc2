/*
 * Gives the shared eat animation a companion's own config and, as its punch target, the effects
 * model of the Summon above it, which must exist.
 */
#include "gameplay/summons/SummonEatAnimation.h"

#include "engine/content/Fields.h"
#include "gameplay/player/bite/EatConfig.h"
#include "gameplay/summons/Summon.h"

namespace minnow {

void SummonEatAnimation::Describe(Fields<SummonEatAnimation>& fields) {
    fields.Extends<EatAnimation>();
    fields.Data("_config", &SummonEatAnimation::_config);
}

Transform& SummonEatAnimation::punchTarget() const {
    return GetComponentInParent<Summon>(true)->fxModel();
}

}  // namespace minnow
