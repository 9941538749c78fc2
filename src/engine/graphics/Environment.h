#pragma once

#include "engine/graphics/Water.h"
#include "engine/scene/Component.h"

namespace engine {

/// Gives a scene the colours of its water. The one enabled last counts.
class Environment : public Component {
public:
    static void Describe(Fields<Environment>& fields);

    const Water& water() const { return _water; }
    void setWater(const Water& water) { _water = water; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Water _water;
};

}  // namespace engine
