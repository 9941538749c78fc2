#pragma once

#include "core/Engine.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace minnow {

class HealthModule;

/// Writes the health of the bar on its object, counting towards each new amount one by one.
class HealthBarTextUpdater final : public Component {
public:
    static void Describe(Fields<HealthBarTextUpdater>& fields);

    /// Shows it at once.
    void SetHealth(float amount);
    void Actualize(float amount);

private:
    void OnEnable() override;
    Ref<HealthModule> health() const;
    Routine CountTo(int target);

    Ref<Text> _healthText;
    bool _showMax = false;

    int _currentAmount = 0;
    RoutineHandle _counting;
};

}  // namespace minnow
