/*
 * Enters levels at chosen stages and checks what a stage changes: enemy and player modifiers, and
 * which objects are active. A stage is chosen by writing the number of saved wins and selecting
 * the level, before the scene is entered. The other tests cover stages without a row, the start of
 * each main level's stages, and names asked for outside the known range.
 */
#include "flow/levels/stages/LevelStage.h"
#include "flow/levels/stages/StageNames.h"
#include "gameplay/combat/DamageModule.h"
#include "gameplay/enemies/EntitiesWorldBuffs.h"
#include "gameplay/player/bite/PlayerEatModule.h"
#include "support/TestGame.h"

namespace minnow {

namespace {

using testing::HasSubstr;

// The wins saved for a level are the index of its next stage, so writing them picks the stage.
// This replaces the whole list of completed levels, and has to come before the scene is entered.
void SelectStage(TestGame& game, Ref<LevelConfig> level, int stage) {
    game.levels().completedLevels().setValue({{level->id, stage, false}});
    game.levels().SelectLevel(level);
}

TEST(Stages, EachAppliesItsOwnRowsAndSwitchesItsObjectsOn) {
    struct Case {
        int stage;
        float factor;
        std::string active;
    };
    TestGame game;
    // The rows are multiples of the first one, and factor undoes that: at stage 2 a range modifier
    // of 6 over 3 gives 2 again. Choppy and Stormy belong to the lagoon scene, not to the objects
    // added below.
    for (const auto& [stage, factor, active] :
         {Case{0, 1, "A"}, Case{1, 2, "B Choppy"}, Case{2, 3, "C Choppy Stormy"}}) {
        SelectStage(game, game.levels().mainLevelConfigs().front(), stage);
        game.EnterLagoonWith(R"(
Stage:
  components:
    EntitiesStageModifier:
      _stages: [{speedModifier: 1, rangeModifier: 2, prepareModifier: 3, cooldownModifier: 4},
                {speedModifier: 2, rangeModifier: 4, prepareModifier: 6, cooldownModifier: 8},
                {speedModifier: 3, rangeModifier: 6, prepareModifier: 9, cooldownModifier: 12}]
    PlayerStageModifier:
      _stages: [{dealDamageModifier: 5, getDamageModifier: 6}, {dealDamageModifier: 10, getDamageModifier: 12},
                {dealDamageModifier: 15, getDamageModifier: 18}]
    ChangeActiveStage#one: {_objects: [Fishes/A, Fishes/B, Fishes/C]}
Fishes: {children: {A: {}, B: {}, C: {}}}
)");
        const auto& fishes = game.First<EntitiesWorldBuffs>();
        // The clang of clang-tidy 14 cannot capture a structured binding itself.
        const auto share = [&, factor = factor](const ModifiedValue<float>& value) {
            return value.Calculate(1) / factor;
        };
        EXPECT_THAT((std::array{share(fishes.speedModifier), share(fishes.triggerRangeModifier),
                                share(fishes.prepareModifier), share(fishes.cooldownModifier),
                                share(game.First<PlayerEatModule>().damageModifier),
                                share(game.player().damageModule().damageModifier)}),
                    testing::ElementsAre(1, 2, 3, 4, 5, 6));
        // The added space keeps C from being found inside Choppy, which would make the test expect
        // C to be active at stage 1.
        for (const std::string name : {"A", "B", "C", "Choppy", "Stormy"}) {
            EXPECT_EQ(game.Get("Fishes/" + name).activeSelf(),
                      (active + " ").find(name + " ") != std::string::npos)
                << name << " at stage " << stage;
        }
    }
}

TEST(Stages, OneThatCanBeReachedWithoutARowIsALoadError) {
    TestWorld world{GameRegistry()};
    world.AddAsset("data/long", "{extends: data/levels/lagoon, stagesCount: 3}");
    const auto errorsOf = [&](const char* modifier) {
        return world.ErrorsOf(fmt::format(
            "Stage: {{components: {{LevelStage: {{_level: data/long}}, PlayerStageModifier: {}}}}}",
            modifier));
    };
    // Stages 0 to 2 can be reached. Two rows cover 0 and 1; ignoring one stage shifts them to 1
    // and 2 and leaves 0 bare, which is an error unless the last flag allows it.
    EXPECT_THAT(errorsOf("{_stages: [{}, {}]}"), HasSubstr("no row for stage 2"));
    EXPECT_THAT(errorsOf("{_stages: [{}, {}], _ignoreStages: 1}"), HasSubstr("no row for stage 0"));
    EXPECT_EQ(errorsOf("{_stages: [{}, {}], _ignoreStages: 1, _needToIgroneStages: true}"), "");
}

TEST(Stages, EveryStageOfEveryMainLevelStarts) {
    TestGame game;
    for (const Ref<LevelConfig>& level : game.levels().mainLevelConfigs()) {
        for (int stage = 0; stage < level->stagesCount; ++stage) {
            SelectStage(game, level, stage);
            game.Enter(level->sceneConfig->sceneName);
            EXPECT_EQ(game.First<LevelStage>().level().id, level->id);
        }
    }
}

TEST(Stages, BeyondTheirNamesTakeTheNearest) {
    TestWorld world{GameRegistry()};
    const auto& names = world.world().assets().Load<StageNames>("data/stage_names");
    EXPECT_EQ(names.GetStageName(-1), names.names.front().name);
    EXPECT_EQ(names.GetStageName(99), names.names.back().name);
}

}  // namespace

}  // namespace minnow
