/*
 * Sizes a fish for its level once, on creation, and works out the damage of a dealer that has this
 * component. Sizes use the level table as a ratio to level 1, so a level 1 fish keeps its authored
 * size. Damage grows linearly by its own factor instead and is rounded to a step.
 */
#include "gameplay/enemies/FishGrowth.h"

#include "engine/navigation/Agent.h"
#include "engine/navigation/AgentCylinderShape.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "gameplay/player/growth/PlayerLevelsConfig.h"

namespace minnow {

void FishGrowth::Describe(Fields<FishGrowth>& fields) {
    fields.Data("_table", &FishGrowth::_table);
    fields.Data("_size", &FishGrowth::_size);
    fields.Data("_badge", &FishGrowth::_badge).Optional();
    fields.Data("_damagePerLevel", &FishGrowth::_damagePerLevel).AtLeast(0);
    // DamageOf divides by the step, so zero is refused.
    fields.Data("_damageStep", &FishGrowth::_damageStep).Above(0);
    fields.Requires<Agent>();
    fields.Requires<AgentCylinderShape>();
}

float FishGrowth::DamageOf(const Ref<BaseCombatCharacter>& dealer, float damage) {
    const Ref<FishGrowth> growth = dealer ? dealer->GetComponent<FishGrowth>() : nullptr;
    if (!growth) {
        return damage;
    }
    // With 10 damage, 0.25 per level and a step of 5, a level 4 dealer comes to 17.5, which rounds
    // up to 20.
    const float grown = damage * (1 + growth->_damagePerLevel * static_cast<float>(dealer->level() - 1));
    return std::round(grown / growth->_damageStep) * growth->_damageStep;
}

void FishGrowth::OnCreate() {
    const int level = character().level();
    const float growth = _table->GetTotalScale(level) / _table->GetTotalScale(1);
    // This and most of the sizes below multiply the present value, so a second run would grow the
    // fish again.
    _size->setLocalScale(_size->localScale() * growth);

    // The root keeps a scale of 1, so what is on it grows by hand.
    Agent& agent = *GetComponent<Agent>();
    agent.setStoppingDistance(agent.stoppingDistance() * growth);
    AgentCylinderShape& room = *GetComponent<AgentCylinderShape>();
    room.setRadius(room.defaultRadius() * growth);
    if (const Ref<SphereCollider> body = GetComponent<SphereCollider>()) {
        body->setRadius(body->radius() * growth);
    }
    if (_badge) {
        // The badge's offset follows the body, but its scale follows the camera: with distances of
        // 10 at level 1 and 15 at this level, it is 1.5 times larger, which makes up for the
        // longer view.
        const float zoom = _table->GetTotalCameraDistance(level) / _table->GetTotalCameraDistance(1);
        _badge->setLocalPosition(_badge->localPosition() * growth);
        _badge->setLocalScale(_badge->localScale() * zoom);
    }
}

}  // namespace minnow
