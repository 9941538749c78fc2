/*
 * Files each enabled collider under its layer and kind, with the reach that lets a search skip it.
 */
#include "engine/physics/ColliderGroups.h"

#include "engine/scene/Object.h"

namespace engine {

void ColliderGroups::Add(Collider& collider) {
    // GroupOf reads this copy, so Remove finds the same list even if the object's layer has
    // changed since.
    collider._layer = collider.object().layer();
    collider._stint = ++_lastStint;
    GroupOf(collider).push_back(MemberFor(collider));
}

void ColliderGroups::Remove(Collider& collider) {
    collider._stint = 0;
    std::erase_if(GroupOf(collider), [&](const Member& member) { return member.collider == &collider; });
}

void ColliderGroups::Resize(Collider& collider) {
    std::ranges::replace(GroupOf(collider), &collider, MemberFor(collider), &Member::collider);
}

ColliderGroups::Member ColliderGroups::MemberFor(Collider& collider) {
    // A centre 3 from the origin and a reach of 2 give 5, which bounds the volume in every
    // direction.
    return {&collider, &collider.transform(), glm::length(collider.center()) + collider.localReach()};
}

std::vector<ColliderGroups::Member>& ColliderGroups::GroupOf(const Collider& collider) {
    return (collider.trigger() ? _triggers : _solids)[collider._layer.index];
}

}  // namespace engine
