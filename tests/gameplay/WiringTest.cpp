/*
 * Loads the shipped templates, scenes and fish data and checks how their parts fit together:
 * colliders, layers, teams, and components that must occur exactly once. Rules about a component
 * type go through ForEach, which visits its every instance and puts the asset's name and the
 * object's path into a failure. Rules about loading add small assets or scenes to the TestLevel
 * and look at the errors that come back. New content is covered as soon as it lies in the listed
 * folders.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "flow/levels/gates/BossDieAnimation.h"
#include "flow/spawning/FishFabric.h"
#include "gameplay/combat/CombatCharacterLinker.h"
#include "gameplay/combat/ShieldModule.h"
#include "gameplay/combat/effects/DieCharacterHideFx.h"
#include "gameplay/enemies/CharacterConfig.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/enemies/attacks/projectiles/AttackProjectile.h"
#include "gameplay/enemies/attacks/zones/EnterDamageZone.h"
#include "gameplay/enemies/death/CharacterDeathReporter.h"
#include "gameplay/enemies/navigation/JumpPoint.h"
#include "gameplay/enemies/triggers/ColliderAttackTrigger.h"
#include "gameplay/pickups/BoosterItem.h"
#include "gameplay/player/PlayerTarget.h"
#include "gameplay/player/attacks/PlayerHitTrigger.h"
#include "gameplay/player/charge/AttackChargeArea.h"
#include "gameplay/summons/Summon.h"
#include "gameplay/summons/SummonDashAttack.h"
#include "gameplay/upgrades/SelectableUpgradeManager.h"
#include "gameplay/upgrades/executors/DefenceExecutors.h"
#include "support/TestLevel.h"

namespace minnow {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

/// The rules that the shipped content would break without a word.
class Wiring : public testing::Test {
protected:
    /// Calls `check` for every `T` of every template and scene.
    template <class T, class Check>
    void ForEach(Check check) {
        // Without this count a rule would pass unnoticed once no asset held a T any more, for the
        // loop would have nothing to check.
        int found = 0;
        for (const char* folder : {"templates", "scenes"}) {
            for (const std::string& name : Assets::current().List(folder)) {
                for (const Ref<T>& part :
                     Assets::current().LoadTemplate(name).GetComponentsInChildren<T>(true)) {
                    SCOPED_TRACE(name + ": " + part->object().path());
                    check(*part);
                    ++found;
                }
            }
        }
        EXPECT_GT(found, 0);
    }

    /// Expects each `T` to be a trigger that touches that layer and no other.
    template <class T>
    void ExpectToSeeOnly(const char* layer) {
        // What a sensor touches follows from its object's layer and these settings together, so an
        // edit to either can break the rule.
        const auto& physics = Assets::current().Load<PhysicsSettings>("Settings/Physics");
        ForEach<T>([&](const Component& sensor) {
            EXPECT_TRUE(sensor.GetComponent<Collider>()->trigger());
            EXPECT_EQ(physics.TouchedBy(sensor.object().layer()), Layer::Named(layer).mask());
        });
    }

    // Gathers colliders from the whole subtree, switched-off ones included, and keeps those whose
    // own object is on the layer; the layer of a parent does not count.
    static std::vector<Ref<Collider>> CollidersOn(const char* layer, const Component& character) {
        auto colliders = character.GetComponentsInChildren<Collider>(true);
        std::erase_if(colliders,
                      [&](const auto& part) { return part->object().layer() != Layer::Named(layer); });
        return colliders;
    }

    TestLevel level;
};

TEST_F(Wiring, AFishHasOneBodyWhichIsItsRootOnlyForABoss) {
    ForEach<CharacterView>([](const CharacterView& fish) {
        const auto bodies = CollidersOn("Enemy", fish);
        // The ASSERT leaves only the lambda: it keeps bodies[0] from being read when there is
        // none, and ForEach goes on to the next fish.
        ASSERT_THAT(bodies, SizeIs(1));
        if (fish.config().isBoss) {
            EXPECT_EQ(&bodies[0]->object(), &fish.object()) << "or it would be swallowed";
        } else {
            // The linker must lead from the body back to this very fish, not just to some
            // character.
            EXPECT_EQ(bodies[0]->GetComponent<CombatCharacterLinker>()->link(), &fish);
        }
        EXPECT_EQ(fish.transform().localScale(), Vector3(1));
        EXPECT_EQ(fish.model().transform().localScale(), Vector3(1));
    });
}

TEST_F(Wiring, AnOrdinaryFishVanishesAndIsReportedOnceAndABossHasItsFinale) {
    ForEach<CharacterView>([](const CharacterView& fish) {
        // Exactly one of each for an ordinary fish, since a second reporter would report the same
        // death twice. A boss has neither.
        const int effects = fish.config().isBoss ? 0 : 1;
        EXPECT_THAT(fish.GetComponentsInChildren<DieCharacterHideFx>(true), SizeIs(effects));
        EXPECT_THAT(fish.GetComponentsInChildren<CharacterDeathReporter>(true), SizeIs(effects));
        // A boss template loaded by itself has no parent, so the finale is asked for only where
        // the boss has been placed inside something.
        if (fish.config().isBoss && fish.transform().parent()) {
            EXPECT_TRUE(fish.GetComponentInParent<BossDieAnimation>(true));
        }
    });
}

TEST_F(Wiring, EverySpeciesCanBePooled) {
    for (const std::string& name : Assets::current().List("data/fishes")) {
        // Assets in the folder that are not a CharacterConfig come back as null and are skipped,
        // and so are bosses.
        if (const auto kind = Assets::current().Find<CharacterConfig>(name); kind && !kind->isBoss) {
            const std::string collection = "data/only/" + kind->id;
            // One collection for each species, so that a failure belongs to a single name.
            level.AddAsset(collection,
                           "{class: CharacterCollection, id: only, characters: [{kind: " + name + "}]}");
            // Loading is the check itself: the next test shows that a view unfit for pooling makes
            // it throw.
            EXPECT_NO_THROW(Assets::current().LoadData(collection)) << name;
        }
    }
}

TEST_F(Wiring, AFishThatAPoolCannotServeIsALoadError) {
    // Builds a chain of three assets, a sprat template with one extra child, a fish that uses it
    // as its view, and a collection with only that fish. Returns the first load error, or an empty
    // string if the collection loads.
    const auto errorsWith = [&](const std::string& name, const std::string& part) {
        level.AddAsset("templates/" + name,
                       "{extends: templates/fishes/sprat, children: {Part: {components: {" + part + "}}}}");
        level.AddAsset("data/" + name, "{extends: data/fishes/sprat, view: templates/" + name + "}");
        level.AddAsset("data/only/" + name,
                       "{class: CharacterCollection, id: only, characters: [{kind: data/" + name + "}]}");
        try {
            Assets::current().LoadData("data/only/" + name);
        } catch (const ContentError& error) {
            return error.errors().front();
        }
        return std::string();
    };
    // The extra component sits on the child called Part. The first two are refused for not being
    // on the root, the third for needing injection.
    EXPECT_THAT(errorsWith("user", "CharacterObstacle: {_obstacle: .}"), HasSubstr("must be on the root"));
    EXPECT_THAT(errorsWith("bound", "TakeDamageBlink: {_blinker: /}"), HasSubstr("must be on the root"));
    EXPECT_THAT(errorsWith("injected", "Billboard: {}"), HasSubstr("needs injection"));
}

TEST_F(Wiring, ThePlayerNeedsASpawnPointThatIsSwitchedOn) {
    const auto errorsWith = [&](const std::string& points) {
        return level.ErrorsOf("Start: {components: {PlayerSpawner: {}}, children: {" + points + "}}");
    };
    const std::string off = "Off: {active: false, components: {PlayerSpawnPoint: {}}}";
    EXPECT_THAT(errorsWith(off), HasSubstr("expected an active child with a PlayerSpawnPoint"));
    // The point itself is switched on here but its parent is off, and that must not pass for an
    // active one.
    EXPECT_THAT(errorsWith("Off: {active: false, children: {Point: {components: {PlayerSpawnPoint: {}}}}}"),
                HasSubstr("expected an active child"));
    // A switched-off point does no harm beside one that is on.
    EXPECT_EQ(errorsWith(off + ", On: {components: {PlayerSpawnPoint: {}}}"), "");
}

TEST_F(Wiring, FishesWakeFarFromThePlayerAndAreNotAmongTheTargets) {
    ForEach<FishFabric>([](const FishFabric& fabric) {
        // Measured from the origin, not from the player, so the rule relies on play taking place
        // near the origin. A fabric at (150, 0, 150) passes with a length of about 212, one at (0,
        // 0, 150) does not.
        EXPECT_GT(glm::length(fabric.transform().position()), 200);
        EXPECT_THAT(fabric.object().path(), testing::Not(HasSubstr("Targets/")));
    });
}

TEST_F(Wiring, ThePlayerIsOneCapsuleAndItsBiteIsNoTarget) {
    ForEach<PlayerView>([](const PlayerView& player) {
        // The only collider on the Player layer must be the one on the player's own object; a
        // second anywhere below it would fail.
        EXPECT_THAT(CollidersOn("Player", player), testing::ElementsAre(player.GetComponent<Collider>()));
        EXPECT_THAT(player.GetComponentsInChildren<PlayerTarget>(true), SizeIs(1));
        // The bite shares its object with an AttackChargeArea, which the layer test below holds to
        // touching enemies alone.
        EXPECT_TRUE(player.GetComponentInChildren<PlayerEatModule>(true)->GetComponent<AttackChargeArea>());
        EXPECT_EQ(player.team(), CombatTeam::Ally);
    });
    ForEach<Summon>([](const Summon& summon) { EXPECT_EQ(summon.team(), CombatTeam::Ally); });
}

TEST_F(Wiring, LayersKeepEachSideFromHittingItself) {
    // The player's side, summons included, may touch only enemies. What enemies attack with, and
    // the boosters and jump points, may touch only the player. Each call also fails if the content
    // has no such part.
    ExpectToSeeOnly<AttackChargeArea>("Enemy");
    ExpectToSeeOnly<PlayerHitTrigger>("Enemy");
    ExpectToSeeOnly<SummonDashAttack>("Enemy");
    ExpectToSeeOnly<ColliderAttackTrigger>("Player");
    ExpectToSeeOnly<EnterDamageZone>("Player");
    ExpectToSeeOnly<AttackProjectile>("Player");
    ExpectToSeeOnly<BoosterItem>("Player");
    ExpectToSeeOnly<JumpPoint>("Player");
}

TEST_F(Wiring, TheShieldStartsEmptyAndHasRoomForAllThatCanGrowBack) {
    const ShieldModule& shield = *level.player().damageModule().shield();
    EXPECT_EQ(shield.amount(), 0);

    auto& budgets = level.First<SelectableUpgradeManager>();
    for (const Ref<SelectableUpgradeConfig>& upgrade : budgets.allConfigs) {
        // Takes every shield regeneration upgrade as often as its budget allows, to reach the
        // highest value a run can have. Use has to come inside the loop, as it is what makes
        // CanUse turn false in the end.
        while (upgrade->executor.As<ShieldRegenerationExecutor>() && budgets.CanUse(*upgrade)) {
            budgets.Use(*upgrade);
            upgrade->executor->Execute(budgets);
        }
    }
    // Proves that the loop found such an upgrade; at zero the next check would hold for no good
    // reason.
    EXPECT_GT(shield.regenerationValue.Value(), 0);
    // Points beyond the maximum could not be held: a regeneration of 4 over a maximum of 3 would
    // fail here.
    EXPECT_LE(shield.regenerationValue.Value(), shield.maxHealthModifier.startValue());
}

}  // namespace
}  // namespace minnow
