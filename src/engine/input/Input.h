#pragma once

#include <bitset>

#include "engine/base/Ref.h"
#include "engine/content/EnumNames.h"
#include "engine/host/HostEvent.h"

namespace engine {

/// Arrows and WASD steer both; right and up are positive.
enum class InputAxis { Horizontal, Vertical };

inline EnumNames<InputAxis> NamesOf(InputAxis) {
    return {{"Horizontal", InputAxis::Horizontal}, {"Vertical", InputAxis::Vertical}};
}

inline EnumNames<Key> NamesOf(Key) {
    return {{"Left", Key::Left}, {"Right", Key::Right}, {"Up", Key::Up}, {"Down", Key::Down},  {"A", Key::A},
            {"D", Key::D},       {"W", Key::W},         {"S", Key::S},   {"Space", Key::Space}};
}

/// The keyboard as this frame sees it. Touches belong to the interface.
class Input final : public Referable {
public:
    Input();

    static bool GetKey(Key key);
    /// -1, 0 or 1. Opposite keys cancel.
    static float GetAxisRaw(InputAxis axis);
    /// Eases after the raw value in real time, and passes straight through 0 on a reversal.
    static float GetAxis(InputAxis axis);

private:
    void OnHostEvent(const HostEvent& event);
    void Smooth();

    std::bitset<static_cast<std::size_t>(Key::Space) + 1> _held;
    Vector2 _smoothed;
};

}  // namespace engine
