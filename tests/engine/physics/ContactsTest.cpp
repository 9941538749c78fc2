/*
 * Moves, resizes, disables and destroys colliders and checks which enter and exit calls reach the
 * components beside them. ContactLog turns the calls into text, and Heard steps the world and
 * empties the bite's log, so each expectation covers only what happened since the one before.
 */
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

/// Writes down "+name" and "-name" for what enters and leaves.
class ContactLog final : public Component {
public:
    std::string Take() { return std::exchange(_lines, ""); }

    std::function<void(Collider&)> onEnter;

private:
    void OnContactEnter(Collider& other) override {
        // Written before onEnter runs, because that callback may destroy the other object.
        _lines += "+" + other.object().name();
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnContactExit(Collider& other) override { _lines += "-" + other.object().name(); }

    std::string _lines;
};

class ContactsTest : public testing::Test {
protected:
    ContactsTest() {
        world.registry.Add<ContactLog>();
        world.frameTime = 0.02f;
        world.LoadScene(R"(
Bite: {layer: PlayerSensor, components: {SphereCollider: {radius: 1, trigger: true}, ContactLog: {}}}
Sprat:
  layer: Enemy
  position: [3, 0, 0]
  components: {CapsuleCollider: {direction: Z}, ContactLog: {}}
  children:
    Zone: {layer: EnemySensor, components: {BoxCollider: {size: [9, 1, 9], trigger: true}}}
Zip: {layer: Enemy, position: [0, 0, 9], components: {SphereCollider: {trigger: true}}}
)");
    }

    /// What the bite hears in the next few steps.
    std::string Heard() {
        world.Step(3);
        return world.Get<ContactLog>("Bite").Take();
    }

    TestWorld world;
};

TEST_F(ContactsTest, MovingGrowingAndScalingTellBothSidesOnceAndOnlyAcrossLayersThatTouch) {
    EXPECT_EQ(Heard(), "");
    // The radii are 1 and 0.5, so they touch below x = 1.5: 1.4 enters and 1.6 leaves. Sprat's
    // Zone covers the bite from the start but is not heard, as the two sensor layers do not touch.
    world.Get("Sprat").transform().setPosition({1.4f, 0, 0});
    EXPECT_EQ(Heard(), "+Sprat");
    world.Get("Sprat").transform().setPosition({1.6f, 0, 0});
    EXPECT_EQ(Heard(), "-Sprat");
    EXPECT_EQ(world.Get<ContactLog>("Sprat").Take(), "+Bite-Bite");

    // Zip's centre is 9 away, so its surface now comes within 0.9 of the bite's centre.
    world.Get<SphereCollider>("Zip").setRadius(8.1f);
    EXPECT_EQ(Heard(), "+Zip");
    // Sprat's radius grows from 0.5 to 0.75, and 1 + 0.75 spans the 1.6 between the centres.
    world.Get("Sprat").transform().setLocalScale(Vector3(1.5f));
    EXPECT_EQ(Heard(), "+Sprat");
}

TEST_F(ContactsTest, DisablingGivesNoExitAndEnablingEntersAgain) {
    world.Get("Sprat").transform().setPosition({});
    EXPECT_EQ(Heard(), "+Sprat");
    Collider& bite = world.Get<Collider>("Bite");
    bite.setEnabled(false);
    EXPECT_EQ(Heard(), "");
    // Bounds can still be read while the collider is disabled.
    EXPECT_EQ(bite.bounds().extents, Vector3(1));
    bite.setEnabled(true);
    EXPECT_EQ(Heard(), "+Sprat");

    bite.setEnabled(false);
    bite.setEnabled(true);
    EXPECT_EQ(Heard(), "+Sprat") << "also between two steps";
    DestroyNow(world.Get("Sprat"));
    EXPECT_EQ(Heard(), "");
}

TEST_F(ContactsTest, AContactIsDroppedWhenAnEarlierOneTakesItsColliderAway) {
    world.Get("Sprat").transform().setPosition({});
    world.Get("Zip").transform().setPosition({});
    // Both lie on the bite and Sprat is reported first. Its callback switches Zip off, so Zip's
    // contact, found in the same step, must not be delivered any more.
    world.Get<ContactLog>("Bite").onEnter = [&](Collider& other) {
        DestroyNow(other.object());
        world.Get("Zip").SetActive(false);
    };
    EXPECT_EQ(Heard(), "+Sprat");
}

}  // namespace
}  // namespace engine
