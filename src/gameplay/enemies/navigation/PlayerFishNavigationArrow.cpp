/*
 * Turns an arrow towards the closest living fish and shows it while that fish is farther away than
 * _showDistance. Navigate does the slower work of searching and measuring at intervals, and stores
 * its find in _target. OnFrame reads _target and turns the arrow in each frame, so that it moves
 * smoothly between those looks.
 */
#include "gameplay/enemies/navigation/PlayerFishNavigationArrow.h"

#include "core/maths/VectorExtensions.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/enemies/FishNavigator.h"
#include "gameplay/player/PlayerView.h"
#include "services/views/ViewPresenter.h"

namespace minnow {

void PlayerFishNavigationArrow::Describe(Fields<PlayerFishNavigationArrow>& fields) {
    fields.Data("_arrowView", &PlayerFishNavigationArrow::_arrowView);
    fields.Data("_arrowModel", &PlayerFishNavigationArrow::_arrowModel);
    fields.Data("_showDistance", &PlayerFishNavigationArrow::_showDistance).AtLeast(0);
    fields.Data("_upgradeTargetDelay", &PlayerFishNavigationArrow::_upgradeTargetDelay).AtLeast(0);
    // Zero is ruled out because the timer in Navigate grows by this delay: it would stand still,
    // and a positive target delay would never be reached.
    fields.Data("_upgradeDistanceDelay", &PlayerFishNavigationArrow::_upgradeDistanceDelay).Above(0);
}

Vector3 PlayerFishNavigationArrow::playerPosition() const {
    return modules().GetModule<PlayerView>()->transform().position();
}

Ref<CharacterView> PlayerFishNavigationArrow::GetTarget() const {
    return modules().GetModule<FishNavigator>()->FindClosestCharacter(
        playerPosition(),
        [](const CharacterView& fish) { return fish.object().activeInHierarchy() && !fish.isDead(); });
}

void PlayerFishNavigationArrow::OnFrame() {
    if (_target) {
        _arrowModel->LookAt(_target->transform().position());
    }
}

Routine PlayerFishNavigationArrow::Navigate() {
    _target = GetTarget();
    for (float timer = 0; enabled();) {
        // Counts passes and not measured time. With delays of 0.5 for distance and 2 for targets,
        // the fourth pass brings the timer to 2, searches again and starts from 0.
        timer += _upgradeDistanceDelay;
        if (timer >= _upgradeTargetDelay) {
            _target = GetTarget();
            timer = 0;
        }
        if (_target) {
            // Compares squares to spare a root: a show distance of 10 is tested against 100. A
            // fish at exactly that distance hides the arrow.
            if (SqrDistance(_target->transform().position(), playerPosition()) >
                _showDistance * _showDistance) {
                _arrowView->Show(this);
            } else {
                _arrowView->Hide(this);
            }
        }
        co_await WaitSeconds(_upgradeDistanceDelay);
    }
}

}  // namespace minnow
