#pragma once

#include "app/GameRegistry.h"
#include "flow/levels/progress/LevelManager.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/growth/PlayerLevelModule.h"
#include "services/currencies/CurrencyModel.h"
#include "services/popups/BasePopup.h"
#include "support/TestWorld.h"

namespace minnow {

/// The shipped game in its start-up scene, from where a test goes straight to the scene that it is about.
///
///     TestGame game{"lagoon"};
///     game.KillTargets();
class TestGame : public TestWorld {
public:
    explicit TestGame(const std::string& scene = "") : TestWorld(GameRegistry()) {
        Enter("startup");
        if (!scene.empty()) {
            Enter(scene);
        }
    }

    /// Changes scene without the loading screen, and runs until everything has started.
    void Enter(const std::string& scene) {
        world().scenes().LoadNow(scene);
        Get("Run/LoadingScreen").SetActive(scene == "startup");
        Step(2);
    }
    /// The lagoon, with a map of further top objects and of overrides for its own.
    void EnterLagoonWith(const std::string& objects) {
        LoadScene(objects, "scenes/lagoon");
        Get("Run/LoadingScreen").SetActive(false);
        Step(2);
    }
    /// Quits, or with `killed` just stops, and starts the game again on the same saves.
    void Relaunch(bool killed = false) {
        Restart(killed);
        Enter("startup");
    }

    const std::string& scene() const { return world().scenes().activeName(); }
    LevelManager& levels() const { return *LevelManager::instance(); }
    PlayerView& player() const { return ScenePlayer(); }
    BasePopup& upgradePopup() const { return *player().levelModule().GetUpgradesPopup(); }
    /// As they are saved.
    int coins() const { return SoftCurrencyModel().intAmount(); }

    void KillPlayer() const { player().healthModule().setAmount(0); }
    void KillTargets() const {
        for (const auto& target : Get("Targets").GetComponentsInChildren<CharacterView>(true)) {
            target->healthModule().setAmount(0);
        }
    }
};

}  // namespace minnow
