/*
 * Ties a looping punch to the low-health warning: the base class decides when, and the two hooks
 * start and stop the loop.
 */
#include "gameplay/player/effects/LowHpPuncher.h"

#include "engine/content/Fields.h"
#include "services/effects/punches/Puncher.h"

namespace minnow {

void LowHpPuncher::Describe(Fields<LowHpPuncher>& fields) {
    fields.Extends<LowHpEffect>();
    fields.Data("_puncher", &LowHpPuncher::_puncher);
}

void LowHpPuncher::OnStart() {
    _puncher->PunchLoop();
}

void LowHpPuncher::OnStop() {
    _puncher->StopLoop();
}

}  // namespace minnow
