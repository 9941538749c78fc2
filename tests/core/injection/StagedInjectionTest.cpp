/*
 * Checks the order in which injected objects pass through their stages, and when they listen to
 * signals. Staged components and a controller write what happens to them into a Diary that belongs
 * to the run, and the tests compare its text. Read empties the diary, so each comparison covers
 * what was written since the last one.
 */
#include <utility>

#include "core/RegisterCore.h"
#include "core/injection/InjectableController.h"
#include "core/injection/InjectableMono.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

struct Diary {
    std::string text;
    TheSignal<> ping;
};

void Note(std::string_view who, std::string_view what) {
    RunScoped<Diary>().text += fmt::format("{}:{} ", who, what);
}

struct Staged : InjectableMono {
    void OnInject() override { Note(object().name(), "inject"); }
    void InjectAwake() override { Note(object().name(), "awake"); }
    void InjectStart() override { Note(object().name(), "start"); }
    void OnInjectComplete() override { Note(object().name(), "complete"); }
    Listeners GetListeners() override {
        return {RunScoped<Diary>().ping.On(this, [this] { Note(object().name(), "ping"); })};
    }
};

struct Controller : InjectableController {
    Listeners GetListeners() override {
        return {RunScoped<Diary>().ping.On(this, [] { Note("controller", "ping"); })};
    }
    void OnDispose() override {
        // The signal is sent while the controller is being disposed of. If it still listened, a
        // ping entry would come before the one written next.
        RunScoped<Diary>().ping.Dispatch();
        Note("controller", destroyed() ? "disposed" : "alive");
    }
};

class StagedInjection : public testing::Test {
protected:
    // The text becomes the fields of InjectStarter; empty text leaves its waits at their defaults.
    void Load(const std::string& waits) {
        world.registry.Add<Staged>();
        world.LoadScene("Starter: {components: {InjectStarter: {" + waits +
                        "}}}\na: {components: {Staged: {}}}\nb: {components: {Staged: {}}}");
    }

    void AddLatecomer() {
        Object& late = Object::Create("late");
        late.AddComponent<Staged>();
        // An object created by hand gets nothing injected by itself here, so it is passed to the
        // scene's container.
        Scenes::current().container().Inject(late);
    }

    static std::string Read() { return std::exchange(RunScoped<Diary>().text, {}); }
    static std::string Ping() {
        // Older entries are thrown away, so that the answer holds nothing but the pings.
        Read();
        RunScoped<Diary>().ping.Dispatch();
        return Read();
    }

    TestWorld world{RegisterCore};
};

TEST_F(StagedInjection, EachStageReachesEveryoneBeforeTheNextAndALatecomerCatchesUp) {
    Load("");
    EXPECT_EQ(Read(), "a:inject b:inject a:awake b:awake a:start b:start a:complete b:complete ");
    AddLatecomer();
    // The latecomer goes through the missed stages at once, and its inject entry comes last,
    // unlike those of the objects loaded with the scene.
    EXPECT_EQ(Read(), "late:awake late:start late:complete late:inject ");
}

TEST_F(StagedInjection, StagesWaitTheirFramesAndSkipTheDestroyed) {
    Load("_awakeWaitFrames: 1, _startWaitFrames: 2");
    // Nobody answers, as the components don't listen before their stages have begun.
    EXPECT_EQ(Ping(), "");
    world.Step(2);
    AddLatecomer();
    // After two frames awake has been reached but start hasn't, so the latecomer catches up with
    // awake alone.
    EXPECT_EQ(Read(), "a:awake b:awake late:awake late:inject ");
    DestroyNow(world.Get("b"));
    world.Step();
    // The waits add up to 1 + 2 = 3 frames. In the third, start and complete reach the latecomer
    // together with a, while b is gone.
    EXPECT_EQ(Read(), "a:start late:start a:complete late:complete ");
}

TEST_F(StagedInjection, AComponentListensOnlyWhileEnabled) {
    Load("");
    world.Get("a").SetActive(false);
    EXPECT_EQ(Ping(), "b:ping ");
    world.Get("a").SetActive(true);
    // On being enabled again, a joins the listeners at the end, hence after b.
    EXPECT_EQ(Ping(), "b:ping a:ping ");
}

TEST_F(StagedInjection, AControllerListensUntilItsSceneEnds) {
    Load("");
    Scenes::current().container().BindNew<Controller>();
    EXPECT_EQ(Ping(), "a:ping b:ping controller:ping ");
    // Loading another scene ends the container that the controller was bound in. The single entry
    // shows that it was marked destroyed and had stopped listening by the time OnDispose ran.
    world.LoadScene("Empty: {}");
    EXPECT_EQ(Read(), "controller:disposed ");
}

}  // namespace
}  // namespace minnow
