#include "gameplay/pickups/placed/PredefinedBooster.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace minnow {
namespace {

constexpr float kShortestActivationDelay = 0.05f;  // seconds

}  // namespace

void PredefinedBooster::Describe(Fields<PredefinedBooster>& fields) {
    fields.Extends<BoosterItem>();
    fields.Data("_acivateDelay", &PredefinedBooster::_acivateDelay).AtLeast(0);
    fields.Data("_boosterGraphics", &PredefinedBooster::_boosterGraphics);
}

void PredefinedBooster::OnEnable() {
    if (_acivateDelay <= kShortestActivationDelay) {
        Activate();
        return;
    }
    // In sight but out of reach, so that a bomb never goes off under the player unannounced.
    Initialize(*_boosterGraphics);
    DelayedCall(whileEnabled(), _acivateDelay, [this] { Activate(); });
}

void PredefinedBooster::OnDisable() {
    BoosterItem::OnDisable();
    // Or its claim's effects would play again when it is next switched on.
    _boosterGraphics->Ready();
}

void PredefinedBooster::Activate() {
    Initialize(*_boosterGraphics, GetExecutor());
    SetReady();
    OnInitialize();
}

}  // namespace minnow
