/*
 * Hands the types that make up an enemy attack to the content registry: the triggers that set it
 * off, the attacks themselves, the zones and projectiles they use, and the handlers and views that
 * react to them. They are grouped by role, one or more calls to a role. The base CharacterAttack
 * is not in the lists: its OnAttack is pure virtual, and the kinds take in its fields through
 * Extends when they describe their own.
 */
#include "gameplay/enemies/attacks/RegisterEnemyAttacks.h"

#include "engine/content/Registry.h"
#include "gameplay/enemies/attacks/AttackModule.h"
#include "gameplay/enemies/attacks/MeleeAttack.h"
#include "gameplay/enemies/attacks/PreparedAttack.h"
#include "gameplay/enemies/attacks/RangeAttack.h"
#include "gameplay/enemies/attacks/ScareAttack.h"
#include "gameplay/enemies/attacks/SpikesAttack.h"
#include "gameplay/enemies/attacks/StealthAttack.h"
#include "gameplay/enemies/attacks/projectiles/ForwardProjectile.h"
#include "gameplay/enemies/attacks/zones/ChargeAttack.h"
#include "gameplay/enemies/attacks/zones/DamageZoneAttack.h"
#include "gameplay/enemies/attacks/zones/EnterDamageZone.h"
#include "gameplay/enemies/attacks/zones/FollowDamageZoneAttack.h"
#include "gameplay/enemies/attacks/zones/PersistentDamageZoneAttack.h"
#include "gameplay/enemies/handlers/CharacterAttackHandler.h"
#include "gameplay/enemies/handlers/CharacterAttackMoveBlocker.h"
#include "gameplay/enemies/handlers/PreparedAttackEffect.h"
#include "gameplay/enemies/handlers/TriggerHandlers.h"
#include "gameplay/enemies/triggers/CharacterAttackTrigger.h"
#include "gameplay/enemies/triggers/ColliderAttackTrigger.h"
#include "gameplay/enemies/triggers/CooldownAttackTrigger.h"
#include "gameplay/enemies/triggers/MultipleAttackTriggers.h"
#include "gameplay/enemies/triggers/OnSetTargetTrigger.h"
#include "gameplay/enemies/triggers/PlayerToDistanceTrigger.h"
#include "gameplay/enemies/triggers/TriggerBlocker.h"
#include "gameplay/enemies/triggers/TriggerCondition.h"
#include "gameplay/enemies/views/StealthView.h"
#include "gameplay/enemies/views/TelegraphView.h"
#include "gameplay/enemies/views/ThreatSight.h"
#include "gameplay/enemies/views/TimeProgressDiscAngle.h"

namespace minnow {

void RegisterEnemyAttacks(Registry& registry) {
    registry.Add<ColliderAttackTrigger, CooldownAttackTrigger, PlayerToDistanceTrigger, OnSetTargetTrigger>();
    // These shape or block triggers rather than watch for a target on their own.
    registry.Add<MultipleAttackTriggers, ExternalTrigger, TriggerBlocker, TriggerAttackBlocker>();
    registry.Add<LevelTriggerCondition, OnAttackTriggerCooldown>();
    // AttackModule is no attack itself. It switches between attacks that are components of their
    // own.
    registry.Add<MeleeAttack, RangeAttack, ScareAttack, SpikesAttack, StealthAttack, AttackModule>();
    // PreparedAttack serves as a kind in its own right as well as a base, since its hooks have
    // empty bodies.
    registry.Add<PreparedAttack, DamageZoneAttack, ChargeAttack, FollowDamageZoneAttack>();
    // EnterDamageZone is the zone that StealthAttack switches on and off, so content needs it as a
    // separate type.
    registry.Add<PersistentDamageZoneAttack, EnterDamageZone, ForwardProjectile>();
    registry.Add<AttackTriggerFollowTarget, AttackTriggerLookAt, AttackTriggerMovementBlocker>();
    registry.Add<AttackTriggerSpeedBoost, AttackTriggerView, AttackCompleteTrigger>();
    registry.Add<CharacterAttackAnimation, CharacterAttackParticle, CharacterAttackSound>();
    registry.Add<CharacterAttackView, CharacterAttackMoveBlocker>();
    registry.Add<PrepareAttackParticles, PrepareAttackSound, PrepareAttackSoundLoop>();
    // Views come last and only show an attack's progress or state.
    registry.Add<TimeProgressDiscAngle, TelegraphView, StealthView, ThreatSight>();
}

}  // namespace minnow
