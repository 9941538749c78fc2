#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace minnow {

/// A designer's tool: shifts several objects together, to keep the result or take it back.
class MoveHelper final : public Component {
public:
    static void Describe(Fields<MoveHelper>& fields);

    void StartMove();
    /// During a move, puts each target that far from where it was last saved.
    void setMove(Vector3 move);
    /// Notes the targets' poses.
    void Save();
    /// Ends the move where it is.
    void Apply() { _started = false; }
    /// Ends the move back at the saved poses.
    void Revert();

private:
    struct Snapshot {
        Ref<Transform> target;
        Vector3 position;
        Vector3 scale;
        Quaternion rotation;
    };

    std::vector<Ref<Transform>> _targets;

    bool _started = false;
    std::vector<Snapshot> _snapshots;
};

}  // namespace minnow
