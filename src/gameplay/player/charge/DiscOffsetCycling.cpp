/*
 * Advances one dash offset by game time and gives it to all the discs, which therefore move in
 * step.
 */
#include "gameplay/player/charge/DiscOffsetCycling.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"

namespace minnow {

void DiscOffsetCycling::Describe(Fields<DiscOffsetCycling>& fields) {
    fields.Data("_discs", &DiscOffsetCycling::_discs);
    fields.Data("_maxOffset", &DiscOffsetCycling::_maxOffset);
    fields.Data("_offsetSpeed", &DiscOffsetCycling::_offsetSpeed);
}

void DiscOffsetCycling::OnFrame() {
    _offset += _offsetSpeed * Time::deltaTime();
    if (_offset > _maxOffset) {
        // Subtracting keeps the overshoot, so the motion doesn't jump: with a maximum of 1, 1.02
        // becomes 0.02.
        _offset -= _maxOffset;
    }
    for (const Ref<Disc>& disc : _discs) {
        disc->setDashOffset(_offset);
    }
}

}  // namespace minnow
