#pragma once

#include <vector>

#include "core/modules/IModulesUser.h"
#include "core/modules/ISceneInitializer.h"
#include "core/values/Blocker.h"
#include "services/pause/IPaused.h"

namespace minnow {

/// The scene's one pause, held for as long as any sender wants it. It stops its listeners, not the clock.
class PauseManager final : public Component,
                           public ISceneModule,
                           public ISceneModulesUser,
                           public ISceneInitializer {
public:
    PauseManager();

    InitializeOrder order() const override { return InitializeOrder::Init; }
    /// Takes every `IPaused` component of the scene as a listener, inactive ones too.
    void Initialize() override;
    /// For a listener made after the scene started. It is listed once, however often it is added.
    void Add(Ref<IPaused> listener);

    void Pause(Sender sender) { pauseBlocker.Add(sender); }
    void Continue(Sender sender) { pauseBlocker.Remove(sender); }

    // These tell every listener, whoever holds the pause.
    void Pause() { SetListenersPaused(true); }
    void Continue() { SetListenersPaused(false); }

    Blocker pauseBlocker;

private:
    void SetListenersPaused(bool paused);

    std::vector<Ref<IPaused>> _pauseListeners;
    int _announcements = 0;
};

}  // namespace minnow
