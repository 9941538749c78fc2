/*
 * Gives the parts of an enemy fish a short way to their fish, the player and the scene's buffs,
 * with a distance test and a hold on movement. Modules are looked up through the fish's view, so a
 * part needs no scene access of its own.
 */
#include "gameplay/enemies/FishComponent.h"

#include "core/maths/VectorExtensions.h"
#include "engine/scene/Object.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/enemies/EntitiesWorldBuffs.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "gameplay/enemies/movement/CharacterAutoMovement.h"
#include "gameplay/player/PlayerView.h"

namespace minnow {

CharacterView& FishComponent::characterView() const {
    // The cast throws std::bad_cast if the character is not a CharacterView.
    return dynamic_cast<CharacterView&>(character());
}

PlayerView& FishComponent::player() const {
    return *characterView().modules().GetModule<PlayerView>();
}

const EntitiesWorldBuffs& FishComponent::worldBuffs() const {
    return *characterView().modules().GetModule<EntitiesWorldBuffs>();
}

float FishComponent::Scaled(float distance) const {
    // Only x is read, so the scale is taken to be uniform.
    return distance * transform().worldScale().x;
}

bool FishComponent::IsWithin(const Component& other, float distance) const {
    const float reach = Scaled(distance);
    // The edge counts as within: a distance of 2 at a scale of 1.5 reaches 3, so a squared
    // distance of 9 passes.
    return SqrDistance(other.transform(), character().transform()) <= reach * reach;
}

// Both blocks are keyed by this component, so releasing them leaves other parts' holds in place.
void FishComponent::HoldStill() {
    characterView().movement().blocker().Add(this);
    characterView().autoMovement().autoMoveBlocker.Add(this);
}

void FishComponent::ReleaseHold() {
    characterView().autoMovement().autoMoveBlocker.Remove(this);
    characterView().movement().blocker().Remove(this);
}

}  // namespace minnow
