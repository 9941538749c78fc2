/*
 * Checks how containers collect modules, hand them to their users and run initializers. The small
 * classes at the top play the parts: Lamp, Gong and Tide are modules, User and LocalUser receive
 * them, and Starter records when it was initialized. Load puts a scene container in front of each
 * scene, while local and cross-scene containers are added by the tests that need them.
 */
#include "core/RegisterCore.h"
#include "core/modules/CrossModuleInstaller.h"
#include "core/modules/IModuleUser.h"
#include "core/modules/IModulesUser.h"
#include "core/modules/Modules.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

using testing::Contains;
using testing::HasSubstr;

// This isn't a module itself, though Lamp implements it, which lets the tests ask for a module by
// an interface.
struct ILight {
    virtual ~ILight() = default;
};
struct Lamp : Component, ILight, ISceneModule, ILocalModule, ICrossSceneModule {};
struct Gong : Component, ISceneModule {};
// Tide is no component, so it can't sit on an object; TideInstaller hands it to its container
// instead.
struct Tide : Referable, ICrossSceneModule {};

struct TideInstaller : CrossModuleInstaller {
    // The reference points at a member, so the module lives exactly as long as the installer.
    std::vector<Ref<ICrossSceneModule>> GetModules() override { return {&tide}; }

    Tide tide;
};

struct User : Component, ISceneModulesUser, ISceneSingleModuleUser<Gong> {
    static void Describe(Fields<User>& fields) {
        fields.Bind(&User::lamp);
        fields.Bind(&User::light);
        fields.Bind(&User::bell);
    }

    Ref<Lamp> lamp;
    Ref<ILight> light;
    Ref<Gong> bell;
};

struct LocalUser : Component, ILocalContainerUser {};

struct Starter : Component, ISceneInitializer {
    static void Describe(Fields<Starter>& fields) { fields.Data("order", &Starter::rank); }

    // The cast lets a scene use any number as its rank, not just the named ones.
    InitializeOrder order() const override { return static_cast<InitializeOrder>(rank); }
    void Initialize() override {
        const Ref<LocalUser> local = GetComponent<LocalUser>();
        // A name is written if the scene container exists by now and a LocalUser beside it, if
        // there is one, has its modules. Otherwise a question mark would show up in the compared
        // text.
        const bool ready = SceneModulesContainer::instance() && (!local || local->hasModules());
        RunScoped<std::string>() += ready ? object().name() : "?";
    }

    int rank = 0;
};

class ModuleContainers : public testing::Test {
protected:
    ModuleContainers() { world.registry.Add<Lamp, Gong, TideInstaller, User, LocalUser, Starter>(); }

    void Load(const std::string& objects) {
        world.LoadScene("Modules: {components: {SceneModulesContainer: {}}}\n" + objects);
    }

    TestWorld world{RegisterCore};
};

TEST_F(ModuleContainers, TheScanServesEveryoneByExactClassInactiveOrNot) {
    Load(
        "User: {components: {User: {}}}\n"
        "Off: {active: false, children: {Things: {components: {Lamp: {}, Gong: {}}}}}");
    const User& user = world.First<User>();
    const Lamp* lamp = &world.First<Lamp>();
    // The modules are found although they sit under an inactive parent.
    EXPECT_EQ(user.lamp, lamp);
    EXPECT_EQ(user.upgradeManager(), &world.First<Gong>());
    EXPECT_EQ(user.modules().scope().size(), 4u);
    // Binding goes by exact class, so a field of the interface type stays empty although a Lamp
    // was found.
    EXPECT_FALSE(user.light);
    EXPECT_FALSE(Modules::Get<ILight>());

    // Asking a container by interface searches its modules and finds the Lamp. The static lookup,
    // which failed above, then succeeds too, so the order of these checks matters.
    EXPECT_EQ(user.modules().GetModule<ILight>(), lamp);
    EXPECT_EQ(Modules::Get<ILight>(), lamp);
}

TEST_F(ModuleContainers, AMissIsLoggedAndANonModuleIsRefused) {
    Load("User: {components: {User: {}}}");
    EXPECT_FALSE(world.First<User>().upgradeManager());
    EXPECT_FALSE(SceneModulesContainer::GetModuleStatic<Gong>());
    EXPECT_THAT(world.TakeErrors(), HasSubstr("Module not found: Gong"));
    // A missing module gives null and a logged error, but asking for a class that isn't a module
    // at all throws.
    EXPECT_THROW(SceneModulesContainer::GetModuleStatic<User>(), std::logic_error);
}

TEST_F(ModuleContainers, TwoModulesOfOneClassStopTheScene) {
    Load("A: {components: {Gong: {}, Starter: {}}}\nB: {components: {Gong: {}}}");
    EXPECT_THAT(world.TakeErrors(), HasSubstr("both A (Gong) and B (Gong)"));
    // With two Gongs there is no scene container, and the Starter on A isn't run either.
    EXPECT_FALSE(SceneModulesContainer::instance());
    EXPECT_EQ(RunScoped<std::string>(), "");
}

TEST_F(ModuleContainers, InitializersRunByOrderThenPlaceWithLocalModulesReady) {
    Load(R"(
d: {components: {Starter: {order: 5}, LocalUser: {}, LocalModulesContainer: {}}}
b: {components: {Starter: {order: -5}}, children: {c: {components: {Starter: {order: -5}}}}}
a: {active: false, components: {Starter: {order: -100}}})");
    // Lower ranks come first, even on the inactive a. At the equal rank of -5, b precedes its
    // child c, and d comes last although the scene lists it first.
    EXPECT_EQ(RunScoped<std::string>(), "abcd");
}

TEST_F(ModuleContainers, EachFishFindsItsOwnLocalModules) {
    const Object& first = world.Spawn(
        "{components: {LocalUser: {}, LocalModulesContainer: {}}, children: {Fin: {components: {Lamp: "
        "{}}}}}");
    // The copy brings its own container and Lamp. Finding the first fish's Lamp through it would
    // mean that the two share their modules.
    const Object& second = Instantiate(first);
    for (const Object* fish : {&first, &second}) {
        EXPECT_EQ(fish->GetComponent<LocalUser>()->modules().GetModule<Lamp>(),
                  fish->GetComponentInChildren<Lamp>());
    }
}

TEST_F(ModuleContainers, AnInactiveLatecomerIsServedOnItsRootOnly) {
    Load("Old: {components: {Gong: {}}}");
    Object& late = world.Spawn(R"(
active: false
components: {Gong: {}, User: {}, Starter: {}}
children: {Child: {components: {User: {}, Starter: {}}}})");
    // The Starters write their object's name, so this is the text that the one on the root leaves.
    late.setName("root");
    // The object came after the scene's own scan, so it is handed to the container explicitly.
    SceneModulesContainer::instance()->Initialize(late);

    const auto users = late.GetComponentsInChildren<User>(true);
    // The root's User is served the Gong beside it, not the one on Old that the scene already had.
    // The child's User gets nothing, and its Starter doesn't run.
    EXPECT_EQ(users[0]->bell, late.GetComponent<Gong>());
    EXPECT_EQ(users[0]->upgradeManager(), late.GetComponent<Gong>());
    EXPECT_FALSE(users[1]->hasModules());
    EXPECT_EQ(RunScoped<std::string>(), "root");
    EXPECT_THAT(world.log, Contains(HasSubstr("[Local Bind] ")).Times(1));
}

TEST_F(ModuleContainers, TheFirstCrossSceneContainerWinsForTheWholeRun) {
    const std::string scene = R"(
Scene: {components: {User: {}, Lamp: {}}}
Run: {components: {Lamp: {}, TideInstaller: {}, CrossSceneContainer: {}}})";
    Load(scene);
    const Ref<Lamp> lasting = world.Get<Lamp>("Run");
    // Both objects carry a Lamp, and the cross-scene one goes before the scene's own.
    EXPECT_EQ(world.First<User>().lamp, lasting);

    Load(
        "Scene: {components: {User: {}}}\nSpare: {components: {TideInstaller: {}, CrossSceneContainer: {}}}");
    world.Step();
    // A second cross-scene container gives way: its object is gone after a frame, while Run and
    // its modules have outlived the scene change.
    EXPECT_FALSE(Scenes::current().Find("Spare"));
    EXPECT_EQ(world.First<User>().lamp, lasting);
    EXPECT_EQ(Modules::Get<Tide>(), &world.Get<TideInstaller>("Run").tide);

    world.Restart();
    // A restart ends the run, and the cross-scene modules go with it.
    EXPECT_FALSE(Modules::Get<Tide>());
}

}  // namespace
}  // namespace minnow
