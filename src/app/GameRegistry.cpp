/*
 * Fills one registry on the first call, with the engine's classes and then those of the game's
 * five layers, and returns that same registry to every caller.
 */
#include "app/GameRegistry.h"

#include "art/RegisterArt.h"
#include "core/RegisterCore.h"
#include "engine/RegisterEngine.h"
#include "engine/content/Registry.h"
#include "flow/RegisterFlow.h"
#include "gameplay/RegisterGameplay.h"
#include "services/RegisterServices.h"

namespace minnow {

const engine::Registry& GameRegistry() {
    static const engine::Registry registry = [] {
        engine::Registry all;
        engine::RegisterEngine(all);
        RegisterArt(all);
        RegisterCore(all);
        RegisterServices(all);
        RegisterGameplay(all);
        RegisterFlow(all);
        return all;
    }();
    return registry;
}

}  // namespace minnow
