/*
 * Collects injectables as they sign up, then runs a routine that takes them through the stages in
 * order, waiting the set number of frame ends before each one. `_stage` records how far the
 * routine has come, and `Add` uses it to bring latecomers level.
 */
#include "core/injection/InjectStarter.h"

#include "engine/inject/Container.h"

namespace minnow {
namespace {

// After every injectable's own method, so that they have all signed up before the first stage.
constexpr int kInjectLast = 100;

}  // namespace

void InjectStarter::Describe(Fields<InjectStarter>& fields) {
    fields.Data("_awakeWaitFrames", &InjectStarter::_awakeWaitFrames).AtLeast(0);
    fields.Data("_startWaitFrames", &InjectStarter::_startWaitFrames).AtLeast(0);
    fields.Data("_completeWaitFrames", &InjectStarter::_completeWaitFrames).AtLeast(0);
    fields.InjectMethod(&InjectStarter::Inject, kInjectLast);
}

void InjectStarter::InstallBindings(Container& container) {
    container.Bind<InjectStarter>(this);
}

void InjectStarter::Add(IInjectable& injectable) {
    // The order of the enumerators matters here. One that arrives in `Start` gets the first two
    // steps at once, then waits in the list for `Complete`.
    if (_stage >= Stage::Awake) {
        injectable.InjectAwake();
    }
    if (_stage >= Stage::Start) {
        injectable.InjectStart();
    }
    if (_stage == Stage::Complete) {
        injectable.InjectComplete();
    } else {
        _injectables.emplace_back(injectable);
    }
}

void InjectStarter::Inject() {
    StartRoutine(this, RunStages());
}

Routine InjectStarter::RunStages() {
    co_await RunStage(Stage::Awake, _awakeWaitFrames, &IInjectable::InjectAwake);
    co_await RunStage(Stage::Start, _startWaitFrames, &IInjectable::InjectStart);
    co_await RunStage(Stage::Complete, _completeWaitFrames, &IInjectable::InjectComplete);
    _injectables.clear();
}

Routine InjectStarter::RunStage(Stage stage, int waitFrames, void (IInjectable::*step)()) {
    for (int frame = 0; frame < waitFrames; ++frame) {
        co_await EndOfFrame();
    }
    // Set before the list is copied, so that each injectable gets the step either from `Add` or
    // from the loop, not both. The copy also keeps the loop valid when a step adds to
    // `_injectables`.
    _stage = stage;
    // Whoever arrives during the stage gets it from `Add`.
    const std::vector<Ref<IInjectable>> waiting = _injectables;
    for (const Ref<IInjectable>& injectable : waiting) {
        // An injectable may have gone since it signed up.
        if (injectable) {
            std::invoke(step, *injectable);
        }
    }
}

}  // namespace minnow
