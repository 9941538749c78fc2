/*
 * Follows pooled copies from spawning through taking, returning and disposal. A small component
 * writes down each callback it receives, so the order of pool and engine calls can be read from
 * one string. The fixture gives every pool a template to copy and a shelf to hold the copies,
 * while the particle case builds its pool from scene text and lets effects come back by
 * themselves.
 */
#include "core/RegisterCore.h"
#include "core/pools/ManualPool.h"
#include "core/pools/ParticlePool.h"
#include "core/pools/SimplePool.h"
#include "engine/inject/Container.h"
#include "engine/scene/Time.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

struct Shell : Component, IPoolItem<Shell> {
    static void Describe(Fields<Shell>& fields) { fields.Inject(&Shell::container); }

    void OnEnable() override { story += "on "; }
    void OnDisable() override { story += "off "; }
    void TakeItem() override { story += "take "; }
    void ReturnItem() override { story += "return "; }

    Ref<Container> container;
    std::string story;
};

class Pools : public testing::Test {
protected:
    TestWorld world{RegisterCore};
    Transform& shelf = Object::Create("Shelf").transform();
    Shell& original = Object::Create("Shell").AddComponent<Shell>();
};

TEST_F(Pools, FillsOnFirstUseAndGrowsOnDemand) {
    std::vector<int> spawned;
    SimplePool<Shell> pool(original, 2, shelf, [&](int index, Shell&) { spawned.push_back(index); });
    const Ref<Shell> first = pool.Get();
    EXPECT_EQ(spawned, (std::vector{0, 1}));
    // A fresh copy is put through ReturnItem first. TakeItem then comes before OnEnable, so an
    // item can prepare itself while it is still inactive.
    EXPECT_EQ(first->story, "return take on ");
    EXPECT_FALSE(original.object().activeSelf());
    // Injection needs the container that Initialize passes in, and this pool was used without it.
    EXPECT_FALSE(first->container);

    // One of the two copies is out, so this destroys the only idle one. The next Get must pass
    // over the dead entry and spawn index 2.
    DestroyNow(pool.pool().at(0)->object());
    EXPECT_NE(pool.Get(), first);
    EXPECT_EQ(spawned, (std::vector{0, 1, 2}));
    EXPECT_TRUE(pool.pool().empty());
}

TEST_F(Pools, AReturnedCopyIsResetListedOnceAndHandedOutAgain) {
    SimplePool<Shell> pool(original, 1, shelf);
    pool.Initialize(Scenes::current().container());
    const Ref<Shell> shell = pool.Get();
    EXPECT_TRUE(shell->container);
    shell->transform().SetParent(nullptr);
    shell->transform().setLocalScale(Vector3(3));

    shell->ReturnToPool();
    // The second return must not list the copy again, or two later Gets would hand out the same
    // object.
    shell->ReturnToPool();
    EXPECT_EQ(pool.pool().size(), 1u);
    EXPECT_FALSE(shell->object().activeSelf());
    EXPECT_EQ(shell->transform().parent(), &shelf);
    EXPECT_EQ(shell->transform().localScale(), Vector3(1));
    EXPECT_EQ(pool.Get(), shell);
}

TEST_F(Pools, ACopyMayStayAsItIsUntilItIsTakenAgain) {
    SimplePool<Shell> pool(original, 1, shelf);
    pool.disableOnReturn = pool.resetTransform = false;
    const Ref<Shell> shell = pool.Get();
    shell->transform().setLocalPosition(kUp);
    pool.Return(shell);
    EXPECT_TRUE(shell->object().activeSelf());
    EXPECT_EQ(shell->transform().localPosition(), kUp);
    // With both flags off the return changes nothing, so the position is reset on taking instead.
    EXPECT_EQ(pool.Get()->transform().localPosition(), Vector3(0));
}

TEST_F(Pools, AManualPoolFillsOverTimeAndStopsWhenItGoes) {
    auto pool = std::make_unique<ManualPool<Shell>>(original, 4, shelf);
    pool->SpawnInstancesDelayed(1);
    world.Advance(2.5f);
    const Ref<Shell> taken = pool->Get();
    // One copy a second makes two by 2.5 seconds. The taken one still counts, since it stays under
    // the shelf.
    EXPECT_EQ(shelf.childCount(), 2);
    pool->Dispose();
    pool.reset();
    world.Advance(3);
    // Disposal destroys the idle copy, leaves the taken one alone and ends the spawning, which
    // would otherwise have added copies in these three seconds.
    EXPECT_EQ(shelf.childCount(), 1);
    EXPECT_TRUE(taken->object().activeSelf());
}

TEST(ParticlePool, AnEffectStaysBehindAndComesBackInRealTime) {
    TestWorld world{RegisterCore};
    world.LoadScene(R"(
Fish:
  components:
    ParticlePool: {_particlePool: {_template: ./Puff, _size: 1, _parent: .}, _positionDelta: [0, 1, 0]}
  children:
    Puff: {components: {ParticleSystem: {effect: {duration: 0.5, burst: 1}}, ParticleItem: {}}})");
    ParticlePool& puffs = world.First<ParticlePool>();
    const Ref<ParticleItem> puff = puffs.pool().pool().at(0);
    // Game time stands still from here on, so only real time can end the effects.
    Time::setTimeScale(0);
    puffs.Play({2, 0, 0}, true);
    // The pool holds a single copy, which is already out, so this call has to make another. Both
    // are back in the pool at the end.
    puffs.Play({3, 0, 0});
    puffs.transform().setPosition({9, 9, 9});
    world.Advance(puffs.lifeTime() - 0.1f);
    EXPECT_EQ(puff->transform().position(), Vector3(2, 1, 0));
    EXPECT_TRUE(puff->system().isPlaying());

    world.Advance(0.2f);
    EXPECT_EQ(puffs.pool().pool().size(), 2u);
    EXPECT_EQ(puff->transform().parent(), &puffs.transform());
}

}  // namespace
}  // namespace minnow
