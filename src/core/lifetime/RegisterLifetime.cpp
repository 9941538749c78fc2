/*
 * Adds the lifetime components to the registry in one call; a new component of this folder that
 * content should use needs its type added here too.
 */
#include "core/lifetime/RegisterLifetime.h"

#include "core/lifetime/ActiveStatusLink.h"
#include "core/lifetime/DelayedActiveChanger.h"
#include "core/lifetime/SceneLoadSurvivor.h"
#include "core/lifetime/TweenComponentLinker.h"
#include "core/lifetime/TweenKiller.h"
#include "engine/content/Registry.h"

namespace minnow {

void RegisterLifetime(Registry& registry) {
    registry.Add<ActiveStatusLink, DelayedActiveChanger, SceneLoadSurvivor>();
    registry.Add<TweenComponentLinker, TweenKiller>();
}

}  // namespace minnow
