/*
 * Adds the tutorial components to the registry, the masks in one call and the level scripts and
 * hint hiders in another.
 */
#include "flow/tutorial/RegisterTutorial.h"

#include "engine/content/Registry.h"
#include "flow/tutorial/BossTutorial.h"
#include "flow/tutorial/HiddenUnderPopups.h"
#include "flow/tutorial/HiddenWhilePaused.h"
#include "flow/tutorial/LevelTutorial.h"
#include "flow/tutorial/TutorialMask.h"

namespace minnow {

void RegisterTutorial(Registry& registry) {
    // The base mask is registered in its own right, beside the four classes derived from it.
    registry.Add<TutorialMask, GuideMask, TutorialCatchMask, TutorialDangerMask, TutorialOrderMask>();
    registry.Add<LevelTutorial, BossTutorial, HiddenWhilePaused, HiddenUnderPopups>();
}

}  // namespace minnow
