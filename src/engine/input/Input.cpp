/*
 * Turns host events into a set of held keys, and that set into two eased axis values. Events write
 * `_held` as they arrive; the step scheduled for the input phase reads it through `GetAxisRaw` and
 * moves `_smoothed` towards it.
 */
#include "engine/input/Input.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kSecondsToFullTilt = 0.125f;

float Tilt(Key key, Key alternative) {
    return Input::GetKey(key) || Input::GetKey(alternative) ? 1 : 0;
}

}  // namespace

Input::Input() {
    World::current().onHostEvent.AddListener(this, &Input::OnHostEvent);
    World::current().Schedule(Phase::Input, [this] { Smooth(); });
}

bool Input::GetKey(Key key) {
    return RunScoped<Input>()._held[static_cast<std::size_t>(key)];
}

float Input::GetAxisRaw(InputAxis axis) {
    return axis == InputAxis::Horizontal ? Tilt(Key::Right, Key::D) - Tilt(Key::Left, Key::A)
                                         : Tilt(Key::Up, Key::W) - Tilt(Key::Down, Key::S);
}

float Input::GetAxis(InputAxis axis) {
    return RunScoped<Input>()._smoothed[static_cast<int>(axis)];
}

void Input::OnHostEvent(const HostEvent& event) {
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        // The bitset ends at `Key::Space`, so a key with a greater value would index past it.
        _held[static_cast<std::size_t>(key->key)] = key->down;
    }
    // The release of a key that is held now will go to another window.
    if (const auto* focus = std::get_if<FocusEvent>(&event); focus && !focus->focused) {
        _held.reset();
    }
}

void Input::Smooth() {
    for (const InputAxis axis : {InputAxis::Horizontal, InputAxis::Vertical}) {
        float& value = _smoothed[static_cast<int>(axis)];
        const float target = GetAxisRaw(axis);
        // A reversal restarts from 0: at 1 with a target of -1, a frame of 0.025 s gives 0.025 /
        // 0.125 = 0.2, hence -0.2.
        value = MoveTowards(value * target < 0 ? 0 : value, target,
                            Time::unscaledDeltaTime() / kSecondsToFullTilt);
    }
}

}  // namespace engine
