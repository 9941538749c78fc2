/*
 * Times frames of an arena full of swimming fishes, and the cloning of a pool of them. OpenSea
 * owns the host and the world and keeps one sleeping fish that Clone copies; Release wakes a copy
 * and records it as a target for bites. RunFishes releases the wanted number, warms the scene up
 * and times RunFrame, with or without bites. BuildFishes times Clone alone and leaves its copies
 * asleep.
 */
#include <vector>

#include <benchmark/benchmark.h>

#include "app/GameRegistry.h"
#include "core/modules/SceneModulesContainer.h"
#include "engine/content/Assets.h"
#include "engine/host/HeadlessHost.h"
#include "engine/physics/Walls.h"
#include "engine/scene/MemoryUse.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "gameplay/combat/BaseCombatCharacter.h"
#include "gameplay/combat/DamageModule.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/bite/PlayerEatModule.h"

namespace minnow {
namespace {

constexpr float kFrameTime = 1.0f / 60;
// Half of 200 is 100, so random places stay 5 units inside the arena's edge.
constexpr float kHalfWidth = 95;
constexpr int kRocks = 200;
constexpr int kPooledFishes = 1000;
constexpr int kFramesABite = 6;  // in a fight, the player bites about this often

/// The shipped arena, 200 units square and strewn with rocks, and the fish with the most components asleep.
/// In a fight the player bites the fish nearest to it, and every bite shows its number; otherwise its bite is
/// switched off. Either way nobody dies, so that every frame holds as many fishes as the first.
class OpenSea {
public:
    enum class Play { Swim, Fight };

    explicit OpenSea(Play play = Play::Swim) : _play(play) {
        // The text must be added before LoadNow asks for the scene by its short name. The huge hit
        // count keeps the fishes alive under the bites; the damage blocker below does the same for
        // the player.
        _world.assets().AddText("scenes/open_sea", R"(
extends: templates/levels/arena
children:
  Rocks: {layer: Wall, components: {Walls: {}}}
  Grid: {position: [0, 1, 0], components: {NavigationGrid: {size: [200, 200]}}}
  Fish:
    extends: templates/fishes/chomper
    active: false
    components: {LevelCombatCharacterHealth: {_sameLevelHits: 1000000}}
)");
        _world.scenes().LoadNow("open_sea");
        Object& stage = _world.scenes().sceneStage();
        _fish = stage.transform().Find("Fish")->object();
        for (int i = 0; i < kRocks; ++i) {
            const Vector3 place = Anywhere();
            stage.GetComponentInChildren<Walls>()->AddPillar({place.x, place.z}, 1.3f);
        }
        ScenePlayer().damageModule().damageBlocker.Add("bench");
        ScenePlayer().modules().GetModule<PlayerEatModule>()->object().SetActive(_play == Play::Fight);
    }

    Object& Clone(Ref<Transform> parent = nullptr) { return Instantiate(*_fish, parent); }

    void Release() {
        Object& fish = Clone();
        // The copy gets its modules and its place while still asleep, so that it wakes complete
        // and not at the template's spot.
        SceneModulesContainer::instance()->Initialize(fish);
        fish.transform().setPosition(Anywhere());
        fish.SetActive(true);
        _fishes.emplace_back(*fish.GetComponent<BaseCombatCharacter>());
    }

    /// The player circles at its own speed.
    void RunFrame() {
        // Time over 8, taken as an angle on a radius of 40, gives 5 units a second and a full lap
        // in about 50 seconds.
        const auto angle = static_cast<float>(Time::time() / 8);
        ScenePlayer().transform().setPosition({40 * std::sin(angle), 1, 40 * std::cos(angle)});
        // The first bite falls on the sixth frame, and then ten follow in each simulated second.
        if (_play == Play::Fight && ++_frame % kFramesABite == 0) {
            Bite();
        }
        _world.RunFrame(kFrameTime);
    }

private:
    static Vector3 Anywhere() {
        const float x = Random::Range(-kHalfWidth, kHalfWidth);
        return {x, 1, Random::Range(-kHalfWidth, kHalfWidth)};
    }

    void Bite() {
        PlayerEatModule& eat = *ScenePlayer().modules().GetModule<PlayerEatModule>();
        const Vector3 player = ScenePlayer().transform().position();
        Ref<BaseCombatCharacter> nearest;
        float nearestDistance = 0;
        // A linear search over the released fishes, whose cost is part of the timed frame. The
        // first fish that can be damaged is taken at any distance, as nearest is still null; later
        // ones must be closer. Without a candidate there is no bite.
        for (const Ref<BaseCombatCharacter>& fish : _fishes) {
            const float distance = glm::distance(fish->transform().position(), player);
            if (eat.CanDamage(*fish) && (!nearest || distance < nearestDistance)) {
                nearest = fish;
                nearestDistance = distance;
            }
        }
        if (nearest) {
            eat.Eat(*nearest);
        }
    }

    Play _play;
    // The world is built from the host, so the host must be declared before it and outlive it.
    HeadlessHost _host;
    World _world{_host, GameRegistry(), 1};
    Ref<Object> _fish;
    std::vector<Ref<BaseCombatCharacter>> _fishes;
    int _frame = 0;
};

void RunFishes(benchmark::State& state, int fishes, OpenSea::Play play = OpenSea::Play::Swim) {
    OpenSea sea(play);
    for (int i = 0; i < fishes; ++i) {
        sea.Release();
    }
    // Two simulated seconds, with 20 bites in a fight, pass before timing begins.
    for (int frame = 0; frame < 120; ++frame) {
        sea.RunFrame();
    }
    for ([[maybe_unused]] auto _ : state) {
        sea.RunFrame();
    }
}
BENCHMARK_CAPTURE(RunFishes, , 300)->Name("frame_300_fishes")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunFishes, , 1000)->Name("frame_1000_fishes")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunFishes, , 1000, OpenSea::Play::Fight)
    ->Name("frame_1000_fishes_messages")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunFishes, , 3000)->Name("frame_3000_fishes")->Unit(benchmark::kMillisecond);

void BuildFishes(benchmark::State& state) {
    OpenSea sea;
    std::size_t bytes = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        Object& pool = Object::Create("Pool");
        // Measured once the pool object exists, so that the growth comes from the clones.
        const std::size_t before = MemoryUse::Measure().heapInUse;
        state.ResumeTiming();
        for (int i = 0; i < kPooledFishes; ++i) {
            sea.Clone(pool.transform());
        }
        state.PauseTiming();
        // Each iteration overwrites this, so the counter reports the growth of the last one, in
        // millions of bytes.
        bytes = MemoryUse::Measure().heapInUse - before;
        // The clones hang under the pool and go with it, so they do not pile up from one iteration
        // to the next.
        DestroyNow(pool);
        sea.RunFrame();
        state.ResumeTiming();
    }
    state.counters["build_1000_fishes_memory MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BuildFishes)->Name("build_1000_fishes")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace minnow
