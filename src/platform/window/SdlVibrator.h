#pragma once

#include <memory>

#include "engine/host/Vibrator.h"

struct _SDL_Haptic;

namespace engine {

/// The device's own vibration motor, through SDL2.
class SdlVibrator final : public Vibrator {
public:
    /// Null where there is none, as on most desks.
    static std::unique_ptr<SdlVibrator> Open();

    SdlVibrator(const SdlVibrator&) = delete;
    SdlVibrator& operator=(const SdlVibrator&) = delete;
    ~SdlVibrator() override;

    void Vibrate(float strength, float seconds) override;

private:
    explicit SdlVibrator(_SDL_Haptic* motor) : _motor(motor) {}

    _SDL_Haptic* _motor;
};

}  // namespace engine
