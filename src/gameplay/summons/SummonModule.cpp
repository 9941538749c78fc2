/*
 * Keeps a fixed list of companions, inactive until called. _currentSummonsCount splits it: those
 * below that index have been called, and it is also the index of the next one.
 */
#include "gameplay/summons/SummonModule.h"

#include "core/maths/VectorExtensions.h"
#include "engine/scene/Random.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/locomotion/JumpModule.h"
#include "gameplay/summons/Summon.h"

namespace minnow {

void SummonModule::Describe(Fields<SummonModule>& fields) {
    fields.Data("_spawnRadius", &SummonModule::_spawnRadius).AtLeast(0);
    fields.Data("_summons", &SummonModule::_summons);
    fields.Bind(&SummonModule::_player);
}

// Hides only those not yet called, starting at the count.
void SummonModule::OnCreate() {
    for (std::size_t index = _currentSummonsCount; index < _summons.size(); ++index) {
        _summons[index]->object().SetActive(false);
    }
}

void SummonModule::OnEnable() {
    if (const Ref<JumpModule> jump = _player->modules().GetModule<JumpModule>()) {
        jump->onLand.WhileEnabled(this, &SummonModule::OnPlayerLand);
    }
}

void SummonModule::AddNewSummon() {
    if (_currentSummonsCount == _summons.size()) {
        return;
    }
    Summon& summon = *_summons[_currentSummonsCount++];
    // Placed while still inactive, so it does not start out at its old spot in the scene.
    PlaceNearPlayer(summon);
    summon.object().SetActive(true);
}

void SummonModule::OnPlayerLand() {
    for (std::size_t index = 0; index < _currentSummonsCount; ++index) {
        // A called companion may have been switched off since; it stays where it is.
        if (_summons[index]->object().activeSelf()) {
            PlaceNearPlayer(*_summons[index]);
        }
    }
}

void SummonModule::PlaceNearPlayer(Summon& summon) const {
    // A random point in a disc around the player: with a radius of 5, at most 5 units away.
    summon.transform().setPosition(_player->transform().position() +
                                   XZ(Random::InsideUnitCircle()) * _spawnRadius);
}

}  // namespace minnow
