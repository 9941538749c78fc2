/*
 * Sets shipped species against a player of their own level and checks that their attacks are fair:
 * announced, avoidable, harmful to whoever stays, and over when the fish dies. Encounter builds
 * the duel and counts the hits that the player takes. The Attackers fixture advances it to the
 * first visible warning, and its three tests go on from there by staying, leaving or killing the
 * fish. Separate tests cover prey, a crowd of hunters and the order of boss attacks.
 */
#include <cstring>

#include "core/maths/VectorExtensions.h"
#include "core/modules/SceneModulesContainer.h"
#include "engine/scene/Time.h"
#include "gameplay/enemies/CharacterConfig.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/enemies/Dangers.h"
#include "gameplay/enemies/attacks/zones/PersistentDamageZoneAttack.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "services/popups/BasePopup.h"

namespace minnow {
namespace {

// How long a player takes to respond to a warning.
constexpr float kReaction = 0.25f;  // seconds

/// One shipped fish, `distance` ahead of a player of its own level who cannot bite.
class Encounter : public TestLevel {
public:
    Encounter(const std::string& name, int level, float distance, const std::string& overrides = "") {
        PlayerLevelModule& levels = Part<PlayerLevelModule>();
        // Has to come before the level-ups in the loop below, which would otherwise bring up the
        // offer.
        levels.GetUpgradesPopup()->showBlocker.Add("an offer would pause the fight");
        while (levels.level() < level) {
            levels.LevelUp();
        }
        Part<PlayerEatModule>().object().SetActive(false);
        Advance(1);
        // The overrides go into an asset of their own, laid over the species, and the spawned
        // object then adds place, direction and level on top.
        AddAsset("templates/opponent", fmt::format("extends: templates/{}\n{}", name, overrides));
        // The distance is scaled after the level-ups, so a grown player gets proportionally more
        // room. The fish starts inactive because Initialize has to serve it before it wakes, and
        // the turn of 180 makes it face the player.
        Object& spawned = Spawn(fmt::format(
            "{{extends: templates/opponent, active: false, position: [0, 1, {}], rotation: [0, 180, 0], "
            "components: {{CharacterView: {{_level: {}}}}}}}",
            distance * levels.scale(), level));
        First<SceneModulesContainer>().Initialize(spawned);
        spawned.SetActive(true);
        fish = spawned.GetComponent<CharacterView>();
        // Counts damage that the player really takes, whatever its source, so a lingering zone
        // counts too.
        player().damageModule().onApplyDamage.On(fish, [this] { ++hits; });
    }

    float gap() const { return glm::distance(fish->transform().position(), player().transform().position()); }
    bool AwaitWarning() {
        return AdvanceUntil([this] { return !ShownWarnings(*this).empty(); });
    }

    Ref<CharacterView> fish;
    int hits = 0;
};

TEST(Species, PreyFleesAndCanBeCaught) {
    for (const char* name : {"fishes/sprat", "fishes/zip"}) {
        SCOPED_TRACE(name);
        Encounter level(name, 1, 2);
        level.Step(2);
        level.fish->SetAsTarget(level.player());
        level.Advance(1.1f);
        EXPECT_GT(level.gap(), 4);

        level.Part<PlayerEatModule>().object().SetActive(true);
        EXPECT_TRUE(level.AdvanceUntil(
            [&] {
                // The condition also steers: each time it is asked, it turns the player towards
                // where the fish is now, which makes the player a pursuer.
                level.Steer(Normalized(
                    XZ(level.fish->transform().position() - level.player().transform().position())));
                return level.fish->isDead();
            },
            6));
        EXPECT_EQ(level.hits, 0);
    }
}

// Filled by position in the table below, so a new field belongs at the end, and an entry that is
// provoked has to pass an empty attack first.
struct Attacker {
    const char* name;
    float distance;           // at level 1
    const char* attack = "";  // of a boss: the only one that it is left with
    bool provoked = false;
};

const Attacker kAttackers[] = {
    {"fishes/chomper", 4},
    {"fishes/prickle", 2, "", true},
    {"fishes/squirt", 4},
    {"fishes/volt", 2},
    {"fishes/lance", 3},
    {"fishes/slink", 5},
    {"fishes/glimmer", 1.8f},
    {"bosses/king_gulp", 3.5f, "Gulp"},
    {"bosses/king_gulp", 3.5f, "Ram"},
    {"bosses/king_gulp", 3.5f, "Slam"},
    {"bosses/old_tangle", 3.5f, "Plough"},
    {"bosses/old_tangle", 3.5f, "Spew"},
    {"bosses/duchess_sting", 3.5f, "Flood"},
};

class Attackers : public testing::TestWithParam<std::tuple<Attacker, int>> {
protected:
    void SetUp() override {
        const auto& [attacker, fishLevel] = GetParam();
        // For Ram this leaves the boss with the list [Size/Attacks/Ram]. It is used just when an
        // attack is named; other fish keep what their template gives them.
        const std::string only =
            fmt::format("components: {{AttackModule: {{_attacks: [Size/Attacks/{}]}}}}", attacker.attack);
        level.emplace(attacker.name, fishLevel, attacker.distance, *attacker.attack ? only : "");
        if (attacker.provoked) {
            level->fish->damageModule().TryDamage(level->player(), 1);
        }
        // A fatal failure in SetUp keeps the test body from running, so the tests may rely on a
        // warning being shown and no hit having landed yet.
        ASSERT_TRUE(level->AwaitWarning());
        ASSERT_EQ(level->hits, 0);
    }

    std::optional<Encounter> level;
};

TEST_P(Attackers, HurtAPlayerWhoStaysAndThenMoveOn) {
    const double warned = Time::time();
    ASSERT_TRUE(level->AdvanceUntil([&] { return level->hits > 0; }, 3));
    // The time between warning and hit must leave a player well over the reaction time to get
    // away.
    EXPECT_GT(Time::time() - warned, 0.8);
    const HealthModule& health = level->player().healthModule();
    EXPECT_THAT(1 - health.amount() / health.maxHealthAmount(),
                testing::AllOf(testing::Gt(0.05), testing::Lt(0.25)));

    // The attack must let go of the fish's movement. With the player then far off, a squared speed
    // above 0.5, or about 0.7, shows that it swims again.
    ASSERT_TRUE(level->AdvanceUntil([&] { return !level->fish->movement().blocker().isBlocked(); }, 3));
    level->player().transform().setPosition({30, 1, 30});
    EXPECT_TRUE(
        level->AdvanceUntil([&] { return SqrLength(level->fish->movement().agent().velocity()) > 0.5f; }, 6));
}

TEST_P(Attackers, MissAPlayerWhoLeaves) {
    level->Advance(kReaction);
    // The direction is taken once, from the first warning, and held for the rest of the test.
    level->Steer(WayOut(*ShownWarnings(*level).at(0), level->player().transform().position()));
    level->Advance(2.5f);
    EXPECT_EQ(level->hits, 0);
}

TEST_P(Attackers, LandNothingOnceDead) {
    level->Advance(kReaction);
    // A lasting damage zone may outlive its owner: its warning gets 5 seconds to go and it hits
    // the waiting player once. Other attacks must vanish within 0.1 seconds and do nothing.
    const bool lingers = level->fish->GetComponentInChildren<PersistentDamageZoneAttack>().get();
    const Vector3 grave = level->fish->transform().position();
    level->fish->DealPureDamage(1e6f);
    level->Advance(lingers ? 5 : 0.1f);
    EXPECT_THAT(ShownWarnings(*level), testing::IsEmpty());
    level->Advance(2);
    EXPECT_EQ(level->hits, lingers ? 1 : 0);
    EXPECT_LT(glm::distance(XZ(level->fish->transform().position()), XZ(grave)), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Species, Attackers,
                         testing::Combine(testing::ValuesIn(kAttackers), testing::Values(1, 16)),
                         [](const auto& test) {
                             // Test names may hold letters, digits and underscores but no slash,
                             // so the folder is cut off: bosses/king_gulp with Ram at level 16
                             // becomes king_gulpRam_16. A name without a slash would make strchr
                             // return null.
                             const Attacker& attacker = std::get<0>(test.param);
                             return fmt::format("{}{}_{}", std::strchr(attacker.name, '/') + 1,
                                                attacker.attack, std::get<1>(test.param));
                         });

TEST(Species, APlayerWhoStandsStillAmongHuntersDies) {
    TestLevel level(R"(
Player: {children: {Turn: {children: {Growth: {children: {Bite: {active: false}}}}}}}
Chomper: {extends: templates/fishes/chomper, position: [3, 1, 0]}
Lance: {extends: templates/fishes/lance, position: [-3, 1, 0]}
Slink: {extends: templates/fishes/slink, position: [0, 1, 4]}
Squirt: {extends: templates/fishes/squirt, position: [0, 1, -4]}
)");
    EXPECT_TRUE(level.AdvanceUntil([&] { return level.player().isDead(); }, 60));
}

TEST(Species, EveryBossTakesItsAttacksInTurn) {
    for (const std::string name :
         {"king_gulp", "old_tangle", "duchess_sting", "baron_tusk", "mother_gloom", "midas"}) {
        SCOPED_TRACE(name);
        Encounter level("bosses/" + name, 8, 4);
        level.player().healthModule().setRevivesAmount(9);
        const auto attacks = level.fish->GetComponentsInChildren<CharacterAttack>();
        std::vector<Ref<CharacterAttack>> used;
        for (const Ref<CharacterAttack>& attack : attacks) {
            attack->onAttack.On(attack, [&used, attack] { used.push_back(attack); });
        }
        ASSERT_GE(attacks.size(), 2);
        // Waits for two full rounds, because one round could not show that the order repeats.
        ASSERT_TRUE(level.AdvanceUntil([&] { return used.size() == 2 * attacks.size(); }, 30));
        for (std::size_t turn = 0; turn < used.size(); ++turn) {
            // With three attacks the expected order is 0, 1, 2, 0, 1, 2.
            EXPECT_EQ(used[turn], attacks[turn % attacks.size()]);
        }
        EXPECT_GE(level.hits, 2);
        EXPECT_TRUE(level.fish->config().isBoss);
    }
}

}  // namespace
}  // namespace minnow
