#pragma once

#include <array>
#include <bit>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"

namespace engine {

/// The enabled colliders, sorted by layer and into triggers and solids, so that a search reads only those
/// that can matter to it.
class ColliderGroups {
public:
    /// A collider, with enough beside it to rule out a distant one without looking at it.
    struct Member {
        Collider* collider;
        const Transform* transform;
        float localReach;  // from the object's origin

        bool IsNear(Vector3 point, float distance) const {
            const float reach = distance + localReach * LargestScale(transform->worldScale());
            return SqrLength(transform->position() - point) <= reach * reach;
        }
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Resize(Collider& collider);

    std::span<const Member> triggers(Layer layer) const { return _triggers[layer.index]; }
    std::span<const Member> solids(Layer layer) const { return _solids[layer.index]; }
    /// Differs each time the collider is added, and is 0 while it is not here.
    static std::uint64_t StintOf(const Collider& collider) { return collider._stint; }

private:
    static Member MemberFor(Collider& collider);
    std::vector<Member>& GroupOf(const Collider& collider);

    std::array<std::vector<Member>, Layer::kMaxCount> _triggers;
    std::array<std::vector<Member>, Layer::kMaxCount> _solids;
    std::uint64_t _lastStint = 0;
};

/// Calls `visit(layer)` for each bit of `mask`.
template <class Visitor>
void ForEachLayer(std::uint32_t mask, Visitor&& visit) {
    for (; mask != 0; mask &= mask - 1) {
        visit(Layer{static_cast<std::uint8_t>(std::countr_zero(mask))});
    }
}

}  // namespace engine
