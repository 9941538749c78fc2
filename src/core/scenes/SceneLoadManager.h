#pragma once

#include <string>

#include "core/lifetime/RunInstance.h"
#include "core/modules/IModule.h"
#include "core/signals/TheSignal.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace minnow {

class LoadingScreen;

/// Changes scene behind the loading screen. The first one lasts the whole run, and later ones remove
/// themselves.
class SceneLoadManager final : public Component, public ICrossSceneModule {
public:
    static void Describe(Fields<SceneLoadManager>& fields);
    static Ref<SceneLoadManager> instance() { return RunInstance<SceneLoadManager>(); }

    bool isLoading() const { return _isLoading; }
    /// Does nothing during a load. If the scene cannot be loaded, the error is logged, the loading screen is
    /// lifted and the current scene goes on, without `onLoadingCompleted`.
    void ChangeScene(std::string sceneName);

    TheSignal<> onLoadingStart;
    TheSignal<float> onLoadingProgressChange;  // from 0 to 1
    TheSignal<> onLoadingCompleted;

private:
    void OnCreate() override;
    Routine Load(std::string sceneName);
    Routine FillBar(float progress);

    Ref<LoadingScreen> _loadingScreen;
    float _firstLoadingProgressCap = 0.75f;  // the share of the bar that reading the scene may fill
    float _secondLoadingDuration = 0;        // seconds of game time in which the rest fills

    bool _isLoading = false;
};

}  // namespace minnow
