#pragma once

#include <memory>

#include "engine/host/Vibrator.h"

namespace engine {

/// The phone's motor, through the browser's `navigator.vibrate`.
class BrowserVibrator final : public Vibrator {
public:
    /// Null where the browser has no vibration, as on some phones and most desks.
    static std::unique_ptr<BrowserVibrator> Open();

    /// The browser runs the motor at full strength only, so a weak buzz is a short one.
    void Vibrate(float strength, float seconds) override;

private:
    BrowserVibrator() = default;
};

}  // namespace engine
