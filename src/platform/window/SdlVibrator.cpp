/*
 * Finds a vibration motor that belongs to no game controller and drives it with SDL's simple
 * rumble. The haptic subsystem stays up for as long as the object lives, and the joystick one only
 * during the search.
 */
#include "platform/window/SdlVibrator.h"

#include <SDL.h>

namespace engine {
namespace {

// Compares names, as the haptic list does not say which motors sit in a controller. A missing name
// on either side counts as no match.
bool BelongsToController(const char* motorName) {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        const char* name = SDL_JoystickNameForIndex(index);
        if (name && motorName && SDL_strcmp(name, motorName) == 0) {
            return true;
        }
    }
    return false;
}

/// Passes over game controllers: one lying on the desk should not buzz at every bite.
SDL_Haptic* OpenBuiltInMotor() {
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        if (SDL_Haptic* motor =
                BelongsToController(SDL_HapticName(index)) ? nullptr : SDL_HapticOpen(index)) {
            if (SDL_HapticRumbleInit(motor) == 0) {
                return motor;
            }
            SDL_HapticClose(motor);
        }
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<SdlVibrator> SdlVibrator::Open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        return nullptr;
    }
    SDL_Haptic* motor = nullptr;
    // The joystick subsystem must be running for the controllers to be listed by name.
    if (SDL_NumHaptics() > 0 && SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {
        motor = OpenBuiltInMotor();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    if (!motor) {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        return nullptr;
    }
    return std::unique_ptr<SdlVibrator>(new SdlVibrator(motor));
}

SdlVibrator::~SdlVibrator() {
    // The motor has to be closed while its subsystem is still up.
    SDL_HapticClose(_motor);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlVibrator::Vibrate(float strength, float seconds) {
    // SDL takes whole milliseconds: 0.25 seconds become 250.
    SDL_HapticRumblePlay(_motor, strength, static_cast<Uint32>(seconds * 1000));
}

}  // namespace engine
