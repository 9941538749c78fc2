/*
 * Steps a small world with a camera in it, composes a picture and counts the decals that particle
 * systems leave among its overlays. Emitter spawns a system from a line of effect settings, Play
 * sets it going, and Shown composes afresh after the world has moved on. Shown returns the
 * overlays of the whole world, so a test with several emitters has to remove the earlier ones.
 */
#include "engine/graphics/Graphics.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Random.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing::Test {
protected:
    ParticleSystemTest() {
        world.LoadScene("{Eye: {components: {Camera: {}}}, Rig: {components: {VirtualCamera: {}}}}");
    }

    ParticleSystem& Emitter(const std::string& effect) {
        return *world.Spawn("components: {ParticleSystem: {effect: {" + effect + "}}}")
                    .GetComponent<ParticleSystem>();
    }

    static std::vector<Decal> Shown() { return Graphics::current().Compose().world->overlays; }
    static Vector3 Middle(const Decal& decal) { return (decal.corners[0] + decal.corners[2]) * 0.5f; }

    TestWorld world;
};

TEST_F(ParticleSystemTest, ABurstWaitsForPlayTakesTheStartColourAndDiesAway) {
    ParticleSystem& system = Emitter("burst: 5, duration: 0.1, lifetime: [0.4, 0.5]");
    world.Step();
    EXPECT_TRUE(Shown().empty());

    system.setStartColor(Color::Hex(0xFF0000));
    system.Play();
    // The shortest life is 0.4 s, so at 0.3 s all five are alive; at 0.65 s even a life of 0.5 s
    // is over.
    world.Advance(0.3f);
    ASSERT_EQ(Shown().size(), 5);
    EXPECT_EQ(Shown()[0].colors[0], Color::Hex(0xFF0000));

    world.Advance(0.35f);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleSystemTest, AsManyAreAliveWhetherOrNotEarlierFramesWereDrawn) {
    Emitter("loop: true, rate: 10, lifetime: [1, 1]").Play();
    // Ten births a second with a life of 1 s keep ten alive. Stopping midway between two births
    // keeps rounding from changing the count.
    world.Advance(5.05f);
    EXPECT_EQ(Shown().size(), 10);
    for (int frame = 0; frame < 120; ++frame) {
        world.Step();
        Shown();
    }
    EXPECT_EQ(Shown().size(), 10);
}

TEST_F(ParticleSystemTest, StopLetsTheBornLiveOnAndClearOrDisablingRemovesThem) {
    ParticleSystem& system = Emitter("loop: true, rate: 10, lifetime: [1, 1]");
    system.Play();
    world.Advance(0.45f);
    system.Stop();
    world.Advance(0.3f);
    // Births at 0, 0.1, 0.2, 0.3 and 0.4 s make five, and at 0.75 s none has lived its full
    // second.
    EXPECT_EQ(Shown().size(), 5);
    system.Clear();
    EXPECT_TRUE(Shown().empty());

    system.Play();
    world.Advance(0.45f);
    system.object().SetActive(false);
    system.object().SetActive(true);
    world.Step();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ParticleSystemTest, OnlyParticlesInTheEmittersSpaceGoWithIt) {
    for (const auto& [space, expectedX] : {std::pair{"World", 0.0f}, std::pair{"Emitter", 2.0f}}) {
        ParticleSystem& system = Emitter(fmt::format("burst: 1, space: {}", space));
        system.Play();
        world.Step();
        // Composes once with the emitter still at the origin, so that the move comes after the
        // particle has been drawn there.
        Shown();
        system.transform().setPosition({2, 0, 0});
        world.Step();
        EXPECT_NEAR(Middle(Shown().at(0)).x, expectedX, 1e-3f) << space;
        // Otherwise the first overlay in the second turn could still be this emitter's.
        DestroyNow(system.object());
    }
}

TEST_F(ParticleSystemTest, AmbientParticlesAreThereAtOnceWhereverTheCameraIs) {
    world.Get("Rig").transform().setPosition({300, 0, -500});
    world.Spawn("extends: templates/fx/ambient");
    world.Step();
    EXPECT_GT(Shown().size(), 20);
}

TEST_F(ParticleSystemTest, PlayReachesChildrenAndDrawingLeavesTheGamesRandomNumbersAlone) {
    world.Spawn("extends: templates/fx/hit").GetComponent<ParticleSystem>()->Play();
    world.Step();
    // A copy, so if composing drew from the real stream, the next numbers of the two would differ.
    RandomStream untouched = Random::stream();
    EXPECT_GT(Shown().size(), 1);
    EXPECT_EQ(Random::stream().Next(), untouched.Next());
}

}  // namespace
}  // namespace engine
