#pragma once

namespace engine {

/// The host's vibration motor.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    /// Runs the motor at `strength`, from 0 to 1, in place of whatever it was doing.
    virtual void Vibrate(float strength, float seconds) = 0;
};

}  // namespace engine
