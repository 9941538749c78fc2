#pragma once

#include <vector>

#include "core/injection/IInjectable.h"
#include "engine/inject/Installer.h"
#include "engine/routine/Routine.h"

namespace minnow {

/// Takes a scene's injectables through their three stages. A scene holds one, which binds itself.
class InjectStarter final : public Installer {
public:
    enum class Stage { None = 0, Awake = 2, Start = 3, Complete = 4 };

    static void Describe(Fields<InjectStarter>& fields);

    void InstallBindings(Container& container) override;
    /// One that comes late catches up at once on the stages that have begun.
    void Add(IInjectable& injectable);

private:
    void Inject();
    Routine RunStages();
    Routine RunStage(Stage stage, int waitFrames, void (IInjectable::*step)());

    // Frame ends to wait before each stage.
    int _awakeWaitFrames = 0;
    int _startWaitFrames = 0;
    int _completeWaitFrames = 0;

    Stage _stage = Stage::None;
    std::vector<Ref<IInjectable>> _injectables;  // in order of arrival
};

}  // namespace minnow
