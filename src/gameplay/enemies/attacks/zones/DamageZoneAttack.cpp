/*
 * Switches a damage zone on some time after the strike starts and off some time after it ends,
 * with an optional view and particle alongside. The zone's hits are passed on as this attack's
 * onDealDamage. Subclasses add the movement, and use ReachableEnd to keep it out of rock.
 */
#include "gameplay/enemies/attacks/zones/DamageZoneAttack.h"

#include "engine/navigation/NavigationGrid.h"
#include "engine/particles/ParticleSystem.h"
#include "gameplay/enemies/attacks/zones/EnterDamageZone.h"
#include "services/views/ViewPresenter.h"

namespace minnow {
namespace {

constexpr float kProbeStep = 0.2f;  // well under a node of the grid, so that no wall is stepped over

}  // namespace

void DamageZoneAttack::Describe(Fields<DamageZoneAttack>& fields) {
    fields.Extends<PreparedAttack>();
    fields.Data("_damageZoneActivateDelay", &DamageZoneAttack::_damageZoneActivateDelay).AtLeast(0);
    fields.Data("_damageZone", &DamageZoneAttack::_damageZone);
    fields.Data("_damageZoneDeactivateDelay", &DamageZoneAttack::_damageZoneDeactivateDelay).AtLeast(0);
    fields.Data("_view", &DamageZoneAttack::_view).Optional();
    fields.Data("_particle", &DamageZoneAttack::_particle).Optional();
}

void DamageZoneAttack::OnEnable() {
    PreparedAttack::OnEnable();
    _damageZone->object().SetActive(false);
    _damageZone->onDealDamage.WhileEnabled(this, [this] { onDealDamage.Dispatch(); });
}

void DamageZoneAttack::OnDisable() {
    PreparedAttack::OnDisable();
    _activation.Kill();
}

void DamageZoneAttack::OnPrepareStart(BaseCombatCharacter&) {
    _damageZone->object().SetActive(false);
    if (_view) {
        _view->Show(this);
    }
}

void DamageZoneAttack::OnStartAttack(BaseCombatCharacter&) {
    // The handle is kept so that an attack that ends or is disabled within the delay does not
    // switch the zone on afterwards.
    _activation = DelayedCall(this, _damageZoneActivateDelay, [this] {
        if (_particle) {
            _particle->Play();
        }
        _damageZone->object().SetActive(true);
    });
}

void DamageZoneAttack::OnAttackComplete() {
    // A dead fish's zone gets no lingering time.
    const float lingering = character().isDead() ? 0 : _damageZoneDeactivateDelay;
    DelayedCall(this, lingering, [this] { _damageZone->object().SetActive(false); });
    _activation.Kill();
    if (_view) {
        _view->Hide(this);
    }
}

// Walks towards the end in probe steps and returns the last point that was walkable, or the fish's
// own position if the first step is blocked. An offset of 0.5 gives 2 whole steps, and counting
// down to 0 makes it three probes: 0.2, 0.4 and 0.5. Without an active grid nothing blocks the
// way.
Vector3 DamageZoneAttack::ReachableEnd(Vector3 offset) const {
    Vector3 reached = character().transform().position();
    const Vector3 end = reached + offset;
    const Ref<NavigationGrid> grid = NavigationGrid::active();
    for (int steps = static_cast<int>(glm::length(offset) / kProbeStep); steps >= 0; --steps) {
        const Vector3 next = MoveTowards(reached, end, kProbeStep);
        if (grid && !grid->GetNearest(next).walkable) {
            break;
        }
        reached = next;
    }
    return reached;
}

}  // namespace minnow
