/*
 * Counts the voices on a recording device to check pooled sounds and a component that plays on
 * enabling. The pool test overlaps plays, waits and repeats; the other switches one object on and
 * off.
 */
#include "services/RegisterServices.h"
#include "services/sounds/SoundPool.h"
#include "support/RecordingSoundDevice.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

TEST(SoundPool, GrowsToOverlapAndReusesItemsASecondAfterTheyEnd) {
    RecordingSoundDevice speaker;
    TestWorld world{RegisterServices};
    // Set before the scene loads, so that its sources find the device.
    world.host.devices.sound = &speaker;
    world.LoadScene(
        "Pool: {extends: templates/sounds/pool, children: {Item: {components: {AudioSource: {clip: "
        "sounds/coin}}}}}");
    SoundPool& pool = world.Get<SoundPool>("Pool");
    const SoundItem& item = world.Get<SoundItem>("Pool/Item");

    // The second round must find six free items. A count above six would mean that items were not
    // returned.
    for (int round = 0; round < 2; ++round) {
        for (int play = 0; play < 6; ++play) {
            pool.PlaySound();
        }
        world.Step();
        EXPECT_EQ(speaker.GainsOf("coin").size(), 6);
        EXPECT_EQ(pool.transform().childCount(), 6);
        // An item stays taken for one second after its sound ends: still held at 0.9 and free by
        // 1.1.
        world.Advance(item.duration() + 0.9f);
        EXPECT_TRUE(item.isTook());
        world.Advance(0.2f);
    }
}

TEST(OnEnablePlayAudio, PlaysEachTimeEvenAheadOfItsSource) {
    RecordingSoundDevice speaker;
    TestWorld world{RegisterServices};
    world.host.devices.sound = &speaker;
    Object& jingle =
        world.Spawn("{active: false, components: {OnEnablePlayAudio: {}, AudioSource: sounds/coin}}");
    for (int time = 0; time < 2; ++time) {
        jingle.SetActive(true);
        world.Step();
        EXPECT_EQ(speaker.GainsOf("coin").size(), 1);
        jingle.SetActive(false);
        // Lets the sound run out, so that the next count of one belongs to the new start.
        world.Advance(3);
    }
}

}  // namespace
}  // namespace minnow
