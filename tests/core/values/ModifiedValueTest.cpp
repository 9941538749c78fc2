/*
 * Drives ModifiedValue, the modifiers that change it and the timed buffs on top, then the text
 * forms used in content and on screen. The fixture's listeners write each event into one string,
 * so a single comparison checks which events came, in what order and with what value. Later tests
 * load a small component from YAML to see what a clone keeps and what identifies a modifier.
 */
#include <climits>

#include "core/values/ModifiedValue.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

using NumericAction::Add, NumericAction::Divide, NumericAction::Multiply, NumericAction::Sub;

// Deriving from Referable lets the fixture itself own the subscriptions and also serve as a sender
// in AddModifier.
class ModifiedValues : public testing::Test, public Referable {
protected:
    ModifiedValues() {
        value.onAddModifier.On(this,
                               [this](const FloatModifier& added) { heard += " add" + added.GetString(); });
        value.onRemoveModifier.On(this, [this](FloatModifier gone) { heard += " drop" + gone.GetString(); });
        // The value is read inside the listener, so the log proves that it is already up to date
        // when onChange fires.
        value.onChange.On(this, [this] { heard += fmt::format(" ={}", value.Value()); });
    }

    ModifiedValue<float> value{10};
    std::string heard;
    const Sender a = Sender::Fresh();
    const Sender b = Sender::Fresh();
};

TEST_F(ModifiedValues, ASendersNewModifierReplacesItsOldOneAndGoesLast) {
    value.AddModifier(a, {5, Add});
    value.AddModifier(b, {2, Multiply});
    // Modifiers apply in list order. Replacing a's entry moves it behind b's, giving 10 * 2 - 3 =
    // 17; in its old place it would give (10 - 3) * 2 = 14. The swap raises onChange once, not
    // once for the drop and again for the add.
    value.AddModifier(a, {3, Sub});
    EXPECT_EQ(heard, " add+5 =15 add+100 =30 drop+5 add-3 =17");
}

TEST_F(ModifiedValues, ModifiersAreRemovedBySenderIdOrIdentity) {
    const FloatModifier one(1, Add);
    // The last argument, false, keeps the sender's earlier modifier, so a holds both +2 and +3.
    // The sum is 10 + 2 + 3 + 4 + 1 = 20.
    value.AddModifier(a, {2, Add}, "", false);
    value.AddModifier(a, {3, Add}, "", false);
    value.AddModifier(b, {4, Add}, "Perks");
    value.AddModifier(this, one);
    heard.clear();

    // An equal modifier built anew is not the one in the list, so nothing is dropped, yet onChange
    // still fires with 20.
    value.RemoveModifier(FloatModifier(1, Add));
    value.RemoveModifier(a);
    value.RemoveModifier("Perks");
    value.RemoveModifier(value.GetModifiers("null").at(0));
    EXPECT_EQ(heard, " =20 drop+2 drop+3 =15 drop+4 =11 drop+1 =10");
}

TEST_F(ModifiedValues, AListenerMayEmptyTheListDuringARemoval) {
    value.AddModifier(a, {2, Add}, "", false);
    value.AddModifier(a, {3, Add}, "", false);
    // The inner ClearModifiers raises onChange but announces no drops, so +3 vanishes without a
    // "drop+3". The outer removal must then cope with an empty list and raises the second " =10".
    value.onRemoveModifier.On(this, [this] { value.ClearModifiers(); });
    heard.clear();
    value.RemoveModifier(a);
    EXPECT_EQ(heard, " drop+2 =10 =10");
}

TEST_F(ModifiedValues, ARenewedBuffEndsWithItsLatestTimeAndADisposedOneStays) {
    TestWorld world;
    const auto first = value.buffModule().ApplyBuff(a, 2, {5, Add});
    world.Advance(1);
    value.buffModule().ApplyBuff(a, 2, {6, Add});
    EXPECT_FALSE(first);
    // The time is now 2.9. The first buff would have ended at 2 and the renewed one ends at 3, so
    // the value must still be 16.
    world.Advance(1.9f);
    EXPECT_EQ(heard, " add+5 =15 drop+5 add+6 =16");
    world.Advance(0.2f);
    EXPECT_FALSE(value.Modified());

    value.buffModule().ApplyBuff(a, 1, {5, Add});
    // After Dispose the buff's end no longer takes its modifier off, so the value stays 15 past
    // the one second.
    value.Dispose();
    world.Advance(2);
    EXPECT_EQ(value.Value(), 15);
}

TEST(ModifiedValue, WholeNumbersTruncateWrapAndRoundTheirLimit) {
    const struct {
        int start;
        IntModifier modifier;
        float limit;
        int expected;
    } cases[] = {
        {7, {2, Divide}, 100, 3},
        {7, {0, Divide}, 100, 0},
        {INT_MIN, {-1, Divide}, 100, INT_MIN},
        {INT_MAX, {1, Add}, 100, INT_MIN},
        {-3, IntModifier(1.5f), 9, -4},
        {6, {2, Multiply}, 10.5f, 10},
        {6, {3, Add}, 10, 9},
    };
    for (const auto& [start, modifier, limit, expected] : cases) {
        ModifiedValue<int> number(start);
        number.AddModifier("test", modifier);
        number.limitModule.SetLimit(limit);
        EXPECT_EQ(number.Value(), expected) << start;
    }
}

TEST(NumericAction, ADeltaReadsWithOneSign) {
    EXPECT_EQ(DeltaToString(Multiply, 1.25f), "+25");
    EXPECT_EQ(DeltaToString(Multiply, 0.8f), "-20");
    // A factor is shown as its percentage change. Dividing by 2 leaves half, (1 / 2 - 1) * 100 =
    // -50, and dividing by 0.5 doubles, hence +100.
    EXPECT_EQ(DeltaToString(Divide, 2), "-50");
    EXPECT_EQ(DeltaToString(Divide, 0.5f), "+100");
    EXPECT_EQ(DeltaToString(Divide, 1.25f), "-20");
    EXPECT_EQ(DeltaToString(Sub, 0.1f), "-0.1");
    EXPECT_EQ(DeltaToString(NumericAction::None, 4), "4");
}

struct Engine : Component {
    static void Describe(Fields<Engine>& fields) {
        fields.Data("speed", &Engine::speed);
        fields.Data("boost", &Engine::boost);
    }

    ModifiedValue<float> speed;
    FloatModifier boost;
};

TEST(ModifiedValue, ContentWritesThemTerselyAndACloneStartsUnmodified) {
    TestWorld world;
    world.registry.Add<Engine>();
    world.LoadScene("Fish: {components: {Engine: {speed: 4, boost: Multiply 1.5}}}");
    Engine& engine = world.First<Engine>();
    engine.speed.AddModifier(engine, engine.boost);
    EXPECT_EQ(engine.speed.Value(), 6);
    // The clone keeps the base of 4 but not the modifier that made the original 4 * 1.5 = 6.
    EXPECT_EQ(Instantiate(engine).speed.Value(), 4);

    // Whatever is wrong with the text, the error must show a valid example, "Multiply 2".
    for (const std::string bad : {"1.5", "Times 2", "Add", "Add 2x", "Add inf", "[Add, 2]"}) {
        EXPECT_THAT(world.ErrorsOf("Fish: {components: {Engine: {boost: " + bad + "}}}"),
                    testing::HasSubstr("Multiply 2"));
    }
}

TEST(ModifiedValue, EachCopyOfAComponentTakesOffOnlyItsOwnModifier) {
    TestWorld world;
    world.registry.Add<Engine>();
    world.LoadScene("Fish: {components: {Engine: {boost: Multiply 2}}}");
    const Engine& original = world.First<Engine>();
    const Engine& copy = Instantiate(original);
    ModifiedValue<float> current(10);
    current.AddModifier(original, original.boost);
    current.AddModifier(copy, copy.boost);
    // Both boosts say Multiply 2, so the value was 10 * 2 * 2 = 40. Removal goes by identity, and
    // a cloned component's modifier has one of its own; the original's stays, leaving 20.
    current.RemoveModifier(copy.boost);
    EXPECT_EQ(current.Value(), 20);
    current.RemoveModifier(current.GetAllModifiers().at(0));
    EXPECT_EQ(current.Value(), 10);
}

}  // namespace
}  // namespace minnow
