#pragma once

#include "engine/base/Math.h"
#include "gameplay/combat/CombatCharacterComponent.h"

namespace minnow {

class CharacterView;
class EntitiesWorldBuffs;
class PlayerView;

/// A part of an enemy fish. It reaches the scene through its fish, so it may sit anywhere in a pooled one.
class FishComponent : public CombatCharacterComponent {
public:
    CharacterView& characterView() const;

protected:
    PlayerView& player() const;
    const EntitiesWorldBuffs& worldBuffs() const;
    /// A distance from content, grown with this component's object as a collider there would be.
    float Scaled(float distance) const;
    /// Whether `other` is no further from the fish than `Scaled(distance)`.
    bool IsWithin(const Component& other, float distance) const;
    /// Stops the fish, and its wandering too, in this component's name.
    void HoldStill();
    void ReleaseHold();
};

}  // namespace minnow
