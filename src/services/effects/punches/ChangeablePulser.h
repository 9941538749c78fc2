#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"

namespace minnow {

/// Punches the `Pulser` beside it whenever the nearest `Changeable` above it changes.
class ChangeablePulser final : public Component {
public:
    static void Describe(Fields<ChangeablePulser>& fields);

private:
    void OnEnable() override;
};

}  // namespace minnow
