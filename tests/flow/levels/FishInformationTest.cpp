/*
 * Checks how a level introduces new fish, through buttons on the Hud, the popup they open and the
 * trigger for bosses. Bite() feeds a fish to the player's eat module, which brings up a button for
 * a new kind. Tapping the button opens the popup and pauses the game, and Continue() closes it and
 * lets time run on. What was introduced is remembered across loads of the level, and two of the
 * tests depend on that.
 */
#include "engine/ui/Text.h"
#include "engine/ui/images/Image.h"
#include "flow/levels/fishes/FishTutorialPopup.h"
#include "flow/levels/fishes/FishTutorialPopupTrigger.h"
#include "gameplay/combat/CombatCharacterLinker.h"
#include "gameplay/enemies/CharacterConfig.h"
#include "services/pause/PauseManager.h"
#include "support/Finger.h"
#include "support/TestLevel.h"

namespace minnow {
namespace {

using testing::Contains;
using testing::HasSubstr;

const std::string kParts = R"(
Popup: {extends: templates/tutorial/fish_popup}
Hud: {children: {Safe: {children: {NewFishes: {extends: templates/tutorial/fish_info}}}}}
Sprat: {extends: templates/fishes/sprat, position: [-30, 1, 30]}
Zip: {extends: templates/fishes/zip, position: [0, 1, 30]}
Prickle: {extends: templates/fishes/prickle, position: [30, 1, 30]}
)";

class FishInformation : public testing::Test {
protected:
    BaseCombatCharacter& BodyOf(std::string_view fish) const {
        return *level.Get(fish).GetComponentInChildren<CombatCharacterLinker>();
    }
    void Bite(std::string_view fish) { level.Part<PlayerEatModule>().Eat(BodyOf(fish)); }
    std::vector<Ref<TutorialFishInfoButton>> buttons() const {
        return level.Get("Hud").GetComponentsInChildren<TutorialFishInfoButton>();
    }
    Object& InPopup(const std::string& path) const { return level.Get("Popup/Content/Window/" + path); }
    const std::string& shownName() const { return InPopup("Name").GetComponent<Text>()->text(); }
    FishTutorialPopup& popup() const { return level.First<FishTutorialPopup>(); }
    bool isPaused() const { return level.First<PauseManager>().pauseBlocker.isBlocked(); }
    void Continue() {
        Tap(level, "Popup/Content/Window/Continue");
        level.Advance(0.5f);
    }

    TestLevel level{kParts};
};

TEST_F(FishInformation, EachKindGetsOneButtonForGood) {
    Bite("Zip");
    Bite("Zip");
    EXPECT_EQ(buttons().size(), 1u);
    level.player().damageModule().TryDamage(BodyOf("Prickle"), 4);
    EXPECT_EQ(buttons().size(), 2u);

    // The kinds stay known after the app is killed and the level loaded anew, so these bites must
    // bring no button. Neither button was tapped, so its appearing is enough for the kind to be
    // remembered.
    level.Restart(/*killed=*/true);
    level.Load(kParts);
    Bite("Zip");
    Bite("Prickle");
    EXPECT_EQ(buttons().size(), 0u);
}

TEST_F(FishInformation, EveryButtonOpensItsOwnFishAlsoOneThatThePoolAddedLater) {
    for (const char* fish : {"Sprat", "Zip", "Prickle"}) {
        Bite(fish);
    }
    level.Advance(0.5f);
    std::vector<std::string> names;
    for (int left = 3; left > 0; --left) {
        ASSERT_EQ(std::ssize(buttons()), left);
        // Taps the last button rather than the first, so a popup that showed the fish of the first
        // one would be noticed. A used button leaves the list, which is why the count runs 3, 2,
        // 1.
        Tap(level, ScreenPointOf(buttons().back()->transform()));
        level.Advance(1);
        EXPECT_TRUE(isPaused());
        names.push_back(shownName());
        Continue();
        EXPECT_FALSE(isPaused());
    }
    EXPECT_THAT(names, testing::UnorderedElementsAre("Sprat", "Zip", "Prickle"));
    EXPECT_TRUE(buttons().empty());
}

TEST_F(FishInformation, ThePopupKeepsToOneFishUntilItsLateButtonIsTapped) {
    const CharacterConfig& boss = Assets::current().Load<CharacterConfig>("data/fishes/king_gulp");
    const CharacterConfig& sprat = Assets::current().Load<CharacterConfig>("data/fishes/sprat");
    FishTutorialPopupTrigger& trigger = level.First<FishTutorialPopupTrigger>();
    trigger.Trigger(boss);
    EXPECT_FALSE(trigger.NeedToTutorial(boss));
    // While the boss is on show a second fish is refused, and the popup keeps the boss's name.
    EXPECT_FALSE(popup().TryShow(sprat));
    EXPECT_EQ(shownName(), "King Gulp");
    EXPECT_TRUE(InPopup("Boss").activeSelf());

    Continue();
    // The first tap comes when the popup has only just opened and does not close it. The button
    // answers once more time has passed.
    EXPECT_FALSE(popup().isHidden());
    level.Advance(0.5f);
    Continue();
    EXPECT_TRUE(popup().TryShow(sprat));
    EXPECT_FALSE(InPopup("Boss").activeSelf());
}

TEST_F(FishInformation, AHiddenBossIsRevealedAsASilhouetteOnTheFirstVisitOnly) {
    const std::string withLair = kParts + R"(
Lair:
  extends: templates/tutorial/boss_reveal
  position: [20, 1, 0]
  components: {BossTutorial: {_hiddenConfig: data/fishes/midas}}
)";
    level.Load(withLair);
    ASSERT_TRUE(level.AdvanceUntil([&] { return level.Get("Lair/Shot").activeSelf(); }));
    // The shot of the lair pauses the game before the popup opens, so the two waits have to come
    // in this order.
    EXPECT_TRUE(isPaused() && popup().isHidden());
    ASSERT_TRUE(level.AdvanceUntil([&] { return !popup().isHidden(); }));
    EXPECT_EQ(InPopup("Pond/Portrait").GetComponent<Image>()->color(), kBlack);
    EXPECT_FALSE(InPopup("Name").activeSelf());
    level.Advance(1);
    Continue();
    EXPECT_FALSE(isPaused() || level.Get("Lair/Shot").activeSelf());

    level.Load(withLair);
    // On the second load the wait runs out without a pause. The log line shows that the boss
    // tutorial did come to its decision and declined, rather than not running at all.
    EXPECT_FALSE(level.AdvanceUntil([&] { return isPaused(); }));
    EXPECT_THAT(level.log, Contains(HasSubstr("Try Start Boss Tutorial False")));
}

}  // namespace
}  // namespace minnow
