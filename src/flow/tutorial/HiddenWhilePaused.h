#pragma once

#include "core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "services/pause/IPaused.h"

namespace minnow {

/// Keeps a hint out of sight while the scene is paused, when the player could not follow it.
class HiddenWhilePaused final : public Component, public IPaused {
public:
    static void Describe(Fields<HiddenWhilePaused>& fields) { fields.Requires<CanvasGroup>(); }

    void Pause() override { GetComponent<CanvasGroup>()->setAlpha(0); }
    void Continue() override { GetComponent<CanvasGroup>()->setAlpha(1); }
};

}  // namespace minnow
