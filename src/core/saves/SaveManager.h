#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"

namespace minnow {

/// Flushes the saves when the application goes to the background or quits. It belongs on an object that
/// outlives scenes.
class SaveManager final : public Component {
public:
    static void Describe(Fields<SaveManager>& fields);

    /// Advice for other components; the flush does not ask.
    bool canSave() const { return _enableSaves; }

private:
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    bool _enableSaves = true;
};

}  // namespace minnow
