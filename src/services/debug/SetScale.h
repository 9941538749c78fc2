#pragma once

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace minnow {

/// Makes each of its children larger than the one before, when a designer asks.
class SetScale final : public Component {
public:
    static void Describe(Fields<SetScale>& fields) {
        fields.Data("_start", &SetScale::_start);
        fields.Data("_offset", &SetScale::_offset);
    }

    void Arrange() {
        for (int index = 0; index < transform().childCount(); ++index) {
            transform().child(index).setLocalScale(Vector3(_start + _offset * static_cast<float>(index)));
        }
    }

private:
    float _start = 1;
    float _offset = 0.2f;
};

}  // namespace minnow
