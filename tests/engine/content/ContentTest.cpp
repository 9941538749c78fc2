/*
 * Loads YAML content into a handful of small classes and checks the objects, references and errors
 * that come out. Each class lists its keys and rules in Describe, and the fixture registers the
 * classes before it adds the assets that use them. Tests then load scenes that extend or refer to
 * those assets, or feed in a mistake and look for the message that names it. The curve test at the
 * end stands on its own.
 */
#include "engine/content/Curve.h"
#include "engine/content/ProjectSettings.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::HasSubstr;

enum class Mood { Calm, Angry };

// The argument only selects the overload by its type; its value is not used.
EnumNames<Mood> NamesOf(Mood) {
    return {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}};
}

struct Diet final : DataObject {
    static void Describe(Fields<Diet>& fields) {
        fields.Data("meals", &Diet::meals).NotEmpty();
        // Looks at the whole object rather than one field, for rules such as the order of the
        // meals.
        fields.Check([](const Diet& diet) { return std::ranges::is_sorted(diet.meals); }, "meals must grow");
    }

    std::vector<int> meals;
};

struct Jaw {
    static void Describe(Fields<Jaw>& fields) {
        fields.Data("teeth", &Jaw::teeth).AtLeast(0);
        fields.Data("hinge", &Jaw::hinge).Optional();
        // Lets a plain value stand for the map, so "jaw: 0" means "jaw: {teeth: 0}". Errors still
        // name the full place, Fish.jaw.teeth.
        fields.Shorthand("teeth");
    }

    int teeth = 2;
    Ref<Transform> hinge;
};

// Not a component itself. A reference to it is met by a component that implements it, here Fish.
struct IPrey {
    virtual ~IPrey() = default;
};

struct Fish final : Component, IPrey {
    static void Describe(Fields<Fish>& fields) {
        fields.Data("speed", &Fish::speed).Above(0);
        fields.Data("mood", &Fish::mood);
        fields.Data("tint", &Fish::tint);
        fields.Data("jaw", &Fish::jaw);
        fields.Data("diet", &Fish::diet).Optional();
        fields.Data("prey", &Fish::prey);
        fields.Data("path", &Fish::path);
    }

    float speed = 1;
    Mood mood = Mood::Calm;
    Color tint;
    Jaw jaw;
    Ref<Diet> diet;
    std::vector<Ref<IPrey>> prey;
    Curve path;
};

struct Hook final : Component {
    // Not marked Optional, so a Hook without bait is an error.
    static void Describe(Fields<Hook>& fields) { fields.Data("bait", &Hook::bait); }

    Ref<Fish> bait;
};

struct Portal final : Component {
    static void Describe(Fields<Portal>& fields) { fields.Data("to", &Portal::to).NamesScene(); }

    std::string to;
};

struct ContentTest : testing::Test {
    ContentTest() {
        world.registry.Add<Diet, Fish, Hook, Portal>();
        // The leading zero does not make 010 octal: it is read as 10, not 8.
        world.AddAsset("data/diet", "{class: Diet, meals: [1, 010]}");
        // The paths inside, Mouth and Mouth/Fry, count from the template's own root wherever it is
        // used.
        world.AddAsset("templates/fish", R"(
components:
  Fish: {speed: 3, diet: data/diet, jaw: {teeth: 4, hinge: Mouth}, prey: [Mouth/Fry]}
children:
  Mouth: {children: {Fry: {components: {Fish: {jaw: 0}}}}}
  Fin: {}
)");
    }

    TestWorld world;
};

TEST_F(ContentTest, OverridesMergeAndPathsCountFromTheFileThatWroteThem) {
    world.LoadScene(R"(
Mouth: {}
Plain: {extends: templates/fish}
Odd:
  extends: templates/fish
  components: {Fish: {mood: Angry, tint: FF000080, jaw: {hinge: Mouth}, diet: ~}}
  children: {Fin: remove})");
    const Fish& plain = world.Get<Fish>("Plain");
    const Fish& odd = world.Get<Fish>("Odd");
    EXPECT_EQ(plain.jaw.hinge->object().path(), "Plain/Mouth");
    // This hinge was written in the scene, so it means the Mouth at the scene's root, not the one
    // inside Odd.
    EXPECT_EQ(odd.jaw.hinge->object().path(), "Mouth");
    // The override names only the hinge; maps merge key by key, so the template's 4 teeth remain.
    EXPECT_EQ(odd.jaw.teeth, 4);
    EXPECT_EQ(odd.mood, Mood::Angry);
    // The last two digits are the alpha: 80 in hexadecimal is 128, and 128 / 255 is about 0.5.
    EXPECT_NEAR(odd.tint.a, 0.5f, 0.01f);
    // A tilde clears the reference that the template had set.
    EXPECT_FALSE(odd.diet);
    EXPECT_THAT(plain.diet->meals, testing::ElementsAre(1, 10));
    EXPECT_EQ(odd.transform().childCount(), 1);
}

TEST_F(ContentTest, ACloneRefersToItsOwnPartsAndSharesTheRest) {
    world.LoadScene("Rod: {components: {Hook: {bait: templates/fish}}}");
    const Fish& original = *world.Get<Hook>("Rod").bait;
    const Fish& copy = Instantiate(original);
    // The bait is the template itself, which is not live in the scene; its clone is.
    EXPECT_FALSE(original.isActiveAndEnabled());
    EXPECT_TRUE(copy.isActiveAndEnabled());
    // The clone's prey is the Fry under the clone, while the diet, an asset outside the template,
    // is shared.
    EXPECT_EQ(copy.prey.at(0).get(), &world.Get<Fish>("fish/Mouth/Fry"));
    EXPECT_EQ(copy.diet, original.diet);
}

TEST_F(ContentTest, EachMistakeIsNamedWithItsPlace) {
    // These two extend each other through a child, which gives the circular case in the table.
    world.AddAsset("templates/hen", "extends: templates/egg");
    world.AddAsset("templates/egg", "children: {Hen: {extends: templates/hen}}");
    // Each text is placed inside the braces of "A: {components: {...}}". The last two entries
    // close that map early to add an extends beside it, then open another so that the braces
    // balance.
    const std::pair<const char*, const char*> cases[] = {
        {"Fish: {speed: fast}", ":2: test1/A: Fish.speed: expected a finite number, found 'fast'"},
        {"Fish: {speed: inf}", "expected a finite number"},
        {"Fish: {speed: 1e30}", "expected a number between -1000000 and 1000000, found '1e30'"},
        {"Fish: {jaw: -2147483648}", "expected a number between"},
        {"Fish: {speed: 0}", "expected more than 0, found 0"},
        {"Fish: {jaw: 1.5}", "Fish.jaw.teeth: expected a whole number"},
        {"Fish: {sped: 1}", "Fish.sped: unknown key; expected one of speed, mood"},
        {"Fish: {speed: 1, speed: 2}", "the key 'speed' appears twice"},
        {"Fish: {mood: Sad}", "expected one of Calm, Angry"},
        {"Fish: {tint: red}", "expected a colour"},
        {"Fish: {path: [[1, 0], [0, 1]]}", "times rise"},
        {"Fish: {diet: data/none}", "expected a Diet, found no asset 'data/none'"},
        {"Fish: {diet: ../../etc/passwd}", "found no asset"},
        {"Fish: {diet: templates/fish}", "expected a Diet"},
        {"Fish: {diet: {class: Diet}}", "meals: must not be empty"},
        {"Fish: {diet: {class: Diet, meals: [2, 1]}}", "meals must grow"},
        {"Hook: {}", "Hook.bait: is missing; expected a Fish"},
        {"Hook: {bait: Nowhere}", "found no object at 'Nowhere'"},
        {"Hook: {bait: .}", "expected a Fish at '.', found none"},
        {"Hook: {bait: .}, Fish#a: {}, Fish#b: {}", "add one of #a, #b"},
        {"Hook: remove", "none can be removed"},
        {"Portal: {to: atlantis}", "Portal.to: expected the name of a scene, found no scenes/atlantis.yaml"},
        {"Portal: {to: ''}", "Portal.to: must not be empty"},
        {"Diet: {}", "expected a component"},
        {"Boat: {}", "expected a registered class, found 'Boat'"},
        {"Fish: &loop {jaw: *loop}", "aliases are not supported"},
        {"Fish: {mood: \"Calm", "a quote is never closed"},
        {"}, extends: templates/hen, children: {", "circular extends"},
        {"}, extends: data/diet, children: {",
         "/A: expected a template or scene to extend, found the data object 'data/diet'"},
    };
    for (const auto& [components, complaint] : cases) {
        EXPECT_THAT(world.ErrorsOf(fmt::format("A: {{components: {{{}}}}}", components)),
                    HasSubstr(complaint));
    }
}

TEST_F(ContentTest, AllOfAFilesErrorsComeTogetherAndAgainOnTheNextTry) {
    world.AddAsset("templates/bad", "layer: Sky\ncomponents:\n  Fish:\n    speed: -1\n  Hook: {}\n");
    // The second attempt must report the same three errors, so a failed load may neither pass for
    // a loaded template nor use its errors up.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            world.world().assets().LoadTemplate("templates/bad");
            // Reached only if nothing was thrown.
            FAIL() << "it loaded";
        } catch (const ContentError& failure) {
            EXPECT_THAT(failure.errors(), testing::ElementsAre(HasSubstr("templates/bad.yaml:1:"),
                                                               HasSubstr("templates/bad.yaml:4:"),
                                                               HasSubstr("templates/bad.yaml:5:")));
        }
    }
}

TEST_F(ContentTest, AFirstSceneThatIsNotThereIsRefusedWhereItIsNamed) {
    // The bad name is on the second line, and the error must point there rather than at the
    // settings being extended.
    world.world().assets().AddText("Settings/Elsewhere", "extends: Settings/Project\nfirstScene: atlantis\n");
    try {
        world.world().assets().Load<ProjectSettings>("Settings/Elsewhere");
        FAIL() << "it loaded";
    } catch (const ContentError& failure) {
        EXPECT_THAT(failure.errors(), testing::ElementsAre(HasSubstr(
                                          "Settings/Elsewhere.yaml:2: Elsewhere.firstScene: "
                                          "expected the name of a scene, found no scenes/atlantis.yaml")));
    }
}

TEST(Curve, PassesThroughItsKeysWithoutOvershoot) {
    // A steep rise followed by a slight fall, where a smooth curve would easily swing above 1
    // between the keys.
    const Curve curve({{0, 0}, {0.1f, 1}, {1, 0.9f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
    // Past the last key the curve keeps that key's value.
    EXPECT_FLOAT_EQ(curve.Evaluate(7), 0.9f);
    for (int step = 0; step < 100; ++step) {
        EXPECT_LE(curve.Evaluate(static_cast<float>(step) / 100), 1.0001f);
    }
    // With two keys the curve is a straight line: 0.5 / 2 = 0.25.
    EXPECT_FLOAT_EQ(Curve({{0, 0}, {2, 1}}).Evaluate(0.5f), 0.25f);
}

}  // namespace
}  // namespace engine
