#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RunScoped.h"

namespace engine {

/// A component whose enabled instances are looked through every frame, such as the interface's covers: each
/// joins its class's roll when enabled and leaves it when disabled, so that nobody searches the scene.
template <class T>
class EnabledRoll : public Component {
public:
    /// Those that are enabled now, in the order in which they were enabled.
    static const std::vector<Ref<T>>& enabled() { return roll(); }

protected:
    void OnEnable() override { roll().emplace_back(static_cast<T&>(*this)); }
    void OnDisable() override { std::erase(roll(), static_cast<T*>(this)); }

private:
    struct Roll {
        std::vector<Ref<T>> members;
    };

    static std::vector<Ref<T>>& roll() { return RunScoped<Roll>().members; }
};

}  // namespace engine
