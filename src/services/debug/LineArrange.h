#pragma once

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace minnow {

/// Lays its children out in a row, when a designer asks.
class LineArrange final : public Component {
public:
    static void Describe(Fields<LineArrange>& fields) { fields.Data("_gap", &LineArrange::_gap); }

    void Arrange() {
        for (int index = 0; index < transform().childCount(); ++index) {
            transform().child(index).setLocalPosition(_gap * static_cast<float>(index));
        }
    }

private:
    Vector3 _gap{1, 0, 0};
};

}  // namespace minnow
