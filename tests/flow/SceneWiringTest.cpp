/*
 * Loads the scenes and templates that Assets lists and inspects their components without playing
 * them. The scene tests hand a check to ForEachScene(), while the badge tests walk the canvases of
 * the templates themselves. Holds() tells whether a component sits anywhere in an object's tree. A
 * world canvas with a CoverFader counts as a badge.
 */
#include "app/GameRegistry.h"
#include "core/lifetime/TweenKiller.h"
#include "core/scenes/SceneItem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CoverFader.h"
#include "flow/levels/ending/LevelCompletePopupBlocker.h"
#include "flow/levels/ending/LevelCondition.h"
#include "flow/levels/ending/RewardPopup.h"
#include "flow/levels/fishes/FishTutorialPopup.h"
#include "flow/levels/gates/BossFightPopup.h"
#include "flow/levels/stages/LevelStage.h"
#include "flow/tutorial/LevelTutorial.h"
#include "gameplay/player/hud/PlayerHealthBar.h"
#include "services/messages/ClearOfMessages.h"
#include "services/pause/PopupPauser.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

/// Holds every shipped scene to the rules whose breach would log nothing.
struct SceneWiring : testing::Test {
    // The trace names the scene in a failure and lasts until the check returns, so a check needs
    // to add only what lies within its scene.
    static void ForEachScene(const std::function<void(const Object&)>& check) {
        for (const std::string& name : Assets::current().List("scenes")) {
            SCOPED_TRACE(name);
            check(Assets::current().LoadTemplate(name));
        }
    }

    // The `true` takes in inactive objects too, so a component on a part that starts hidden still
    // counts.
    template <class T>
    static bool Holds(const Object& scene) {
        return static_cast<bool>(scene.GetComponentInChildren<T>(true));
    }

    TestWorld world{GameRegistry()};
};

TEST_F(SceneWiring, NoneKillsTheLoadingScreensFadeEachPacesItsFramesAndOnlyTheTutorialLacksAStage) {
    ForEachScene([](const Object& scene) {
        EXPECT_FALSE(Holds<TweenKiller>(scene));
        EXPECT_EQ(scene.GetComponentsInChildren<SceneItem>(true).size(), 1);
        // A stage is required exactly where there is a level condition and no tutorial. A scene
        // with neither must have no stage, and nor may a tutorial level.
        EXPECT_EQ(Holds<LevelStage>(scene), Holds<LevelCondition>(scene) && !Holds<LevelTutorial>(scene));
    });
}

TEST_F(SceneWiring, ALevelsPopupsPauseButForTheBossBarAndThoseThatCouldOutlastItAreBlocked) {
    ForEachScene([](const Object& scene) {
        if (!Holds<LevelCondition>(scene)) {
            return;
        }
        for (const Ref<BasePopup>& popup : scene.GetComponentsInChildren<BasePopup>(true)) {
            SCOPED_TRACE(popup->location());
            const bool isBossBar = static_cast<bool>(popup.As<BossFightPopup>());
            EXPECT_TRUE(popup->object().activeSelf());
            // Exactly one of the two holds: the boss bar has no pauser, and any other popup has
            // one.
            EXPECT_NE(static_cast<bool>(popup->GetComponent<PopupPauser>()), isBossBar);
            if (!isBossBar && !popup.As<RewardPopup>() && !popup.As<FishTutorialPopup>()) {
                EXPECT_TRUE(popup->GetComponent<LevelCompletePopupBlocker>());
            }
        }
    });
}

TEST_F(SceneWiring, ThePlayersBarsAreDrawnOverEveryBadgeThatFloatsInTheWorld) {
    std::optional<int> player;
    // Starts at the lowest int, so that the first badge found replaces it. With `>=`, a later
    // badge of equal order gives its name to the failure message.
    int highestBadge = std::numeric_limits<int>::min();
    std::string highest;
    for (const std::string& name : Assets::current().List("templates")) {
        for (const Ref<Canvas>& canvas :
             Assets::current().LoadTemplate(name).GetComponentsInChildren<Canvas>(true)) {
            if (canvas->space() != Canvas::Space::World) {
                continue;
            }
            if (canvas->GetComponentInChildren<PlayerHealthBar>(true)) {
                player = canvas->sortingOrder();
            } else if (canvas->GetComponent<CoverFader>() && canvas->sortingOrder() >= highestBadge) {
                highestBadge = canvas->sortingOrder();
                highest = canvas->location();
            }
        }
    }
    // Stops the test if no template holds the player's bar, as the comparison below would then
    // read an empty optional.
    ASSERT_TRUE(player);
    EXPECT_GT(*player, highestBadge) << highest << " is drawn over the player's bars";
}

TEST_F(SceneWiring, EveryBadgeThatFloatsInTheWorldKeepsFloatingMessagesOffIt) {
    for (const std::string& name : Assets::current().List("templates")) {
        for (const Ref<Canvas>& canvas :
             Assets::current().LoadTemplate(name).GetComponentsInChildren<Canvas>(true)) {
            if (canvas->space() == Canvas::Space::World && canvas->GetComponent<CoverFader>()) {
                EXPECT_TRUE(canvas->GetComponentInChildren<ClearOfMessages>(true))
                    << canvas->location() << " lets a damage number or an experience gain land on it";
            }
        }
    }
}

}  // namespace
}  // namespace minnow
