#pragma once

#include <utility>
#include <vector>

#include "engine/physics/ColliderGroups.h"

namespace engine {

class PhysicsSettings;

/// Finds which colliders are in contact, and tells both sides what has changed since the last step.
class Contacts {
public:
    void Update(const ColliderGroups& groups, const PhysicsSettings& settings);

private:
    struct Pair {
        std::pair<std::uint64_t, std::uint64_t> stints;  // a collider enabled anew makes new pairs
        Ref<Collider> first;
        Ref<Collider> second;

        bool operator<(const Pair& other) const { return stints < other.stints; }
    };
    using Group = std::span<const ColliderGroups::Member>;
    using Hook = void (Component::*)(Collider&);

    void FindPairs(Group few, Group many);
    /// Calls `hook` on both sides of each pair that is in `pairs` and not in `except`.
    static void Announce(const std::vector<Pair>& pairs, const std::vector<Pair>& except, Hook hook);
    static void Tell(Ref<Collider> side, Ref<Collider> other, Hook hook);

    std::vector<Pair> _pairs;
    std::vector<Pair> _previous;
    std::vector<std::pair<Shape, float>> _shapes;  // of the smaller group, with their reach
};

}  // namespace engine
