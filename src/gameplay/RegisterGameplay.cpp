#include "gameplay/RegisterGameplay.h"

#include "engine/content/Registry.h"
#include "gameplay/combat/RegisterCombat.h"
#include "gameplay/player/locomotion/RegisterLocomotion.h"

namespace minnow {

void RegisterGameplay(engine::Registry& registry) {
    RegisterLocomotion(registry);
}

}  // namespace minnow
