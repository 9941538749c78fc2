/*
 * Rebuilds the list of touching pairs in each update and compares it with the last one: pairs only
 * in the old list exit, then pairs only in the new one enter. A pair is known by its colliders'
 * stints, which also show whether either side has been disabled or enabled anew. Hooks can disable
 * or destroy colliders, so both sides are checked again before each call.
 */
#include "engine/physics/Contacts.h"

#include "engine/base/Guard.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/Object.h"

namespace engine {

void Contacts::Update(const ColliderGroups& groups, const PhysicsSettings& settings) {
    _previous.swap(_pairs);
    _pairs.clear();
    ForEachLayer(~0u, [&](Layer layer) {
        ForEachLayer(settings.TouchedBy(layer), [&](Layer other) {
            FindPairs(groups.triggers(layer), groups.solids(other));
            // Touching is mutual, so layers 2 and 5 come up as (2, 5) and (5, 2), and trigger
            // pairs are sought only in the first. Triggers against solids need both orders, as
            // each takes its triggers from the other layer.
            if (layer.index <= other.index) {
                FindPairs(groups.triggers(layer), groups.triggers(other));
            }
        });
    });
    // Announce uses a binary search in either list, so both must be sorted; the previous one was
    // sorted in its own update.
    std::sort(_pairs.begin(), _pairs.end());
    Announce(_previous, _pairs, &Component::OnContactExit);
    Announce(_pairs, _previous, &Component::OnContactEnter);
}

// Of two layers that touch, one holds a handful of colliders, so trying every pair beats keeping an index.
void Contacts::FindPairs(Group few, Group many) {
    if (few.size() > many.size()) {
        std::swap(few, many);
    }
    if (few.empty()) {
        return;
    }
    _shapes.clear();
    for (const auto& member : few) {
        const Shape shape = member.collider->shape();
        _shapes.emplace_back(shape, shape.reach());
    }
    const bool oneGroup = few.data() == many.data();
    for (std::size_t m = 0; m < many.size(); ++m) {
        // Within one group a member is tried only against those before it, so three members give
        // (1, 0), (2, 0) and (2, 1), with no repeats and none against itself.
        for (std::size_t f = 0; f < (oneGroup ? m : few.size()); ++f) {
            const auto& [shape, reach] = _shapes[f];
            if (!many[m].IsNear(shape.center, reach) || many[m].transform == few[f].transform ||
                !shape.Overlaps(many[m].collider->shape())) {
                continue;
            }
            Collider* first = few[f].collider;
            Collider* second = many[m].collider;
            // The older stint goes first, so a pair keeps the same key whichever group was the
            // smaller.
            if (ColliderGroups::StintOf(*second) < ColliderGroups::StintOf(*first)) {
                std::swap(first, second);
            }
            _pairs.push_back(
                {{ColliderGroups::StintOf(*first), ColliderGroups::StintOf(*second)}, first, second});
        }
    }
}

void Contacts::Announce(const std::vector<Pair>& pairs, const std::vector<Pair>& except, Hook hook) {
    for (const Pair& pair : pairs) {
        // An earlier call may have disabled or destroyed either side.
        const bool standing = pair.first && pair.second &&
                              pair.stints == std::pair(ColliderGroups::StintOf(*pair.first),
                                                       ColliderGroups::StintOf(*pair.second));
        if (standing && !std::binary_search(except.begin(), except.end(), pair)) {
            Tell(pair.first, pair.second, hook);
            Tell(pair.second, pair.first, hook);
        }
    }
}

void Contacts::Tell(Ref<Collider> side, Ref<Collider> other, Hook hook) {
    if (!side) {
        return;
    }
    // Gathered before the first hook runs, because a hook may change the object's components
    // during the walk.
    std::vector<Ref<Component>> listeners;
    for (const auto& component : side->object().components()) {
        if (component->classInfo().Overrides(kContactHook)) {
            listeners.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& listener : listeners) {
        if (listener && listener->isActiveAndEnabled() && other) {
            Guarded(listener, [&] { (*listener.*hook)(*other); });
        }
    }
}

}  // namespace engine
