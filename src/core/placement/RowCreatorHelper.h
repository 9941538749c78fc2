#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace minnow {

/// A designer's tool: lines objects up at even steps.
class RowCreatorHelper final : public Component {
public:
    static void Describe(Fields<RowCreatorHelper>& fields);

    /// Takes its children as the targets.
    void AutoFill() { _target = transform().children(); }
    void ToRow() const;

private:
    Ref<Transform> _firts;  // where the row begins
    std::vector<Ref<Transform>> _target;
    Vector3 _offset;
};

}  // namespace minnow
