/*
 * Follows a timer while enabled and turns each progress report into the end angle of a disc.
 */
#include "gameplay/enemies/views/TimeProgressDiscAngle.h"

#include "engine/content/Fields.h"
#include "engine/graphics/shapes/Disc.h"
#include "gameplay/enemies/triggers/ITimeProgressChanger.h"

namespace minnow {

void TimeProgressDiscAngle::Describe(Fields<TimeProgressDiscAngle>& fields) {
    fields.Data("_disc", &TimeProgressDiscAngle::_disc);
    fields.Data("_subDuration", &TimeProgressDiscAngle::_subDuration).AtLeast(0);
    fields.Data("_angleRange", &TimeProgressDiscAngle::_angleRange);
    fields.Requires<ITimeProgressChanger>();
}

void TimeProgressDiscAngle::OnEnable() {
    GetComponent<ITimeProgressChanger>()->onTimeProgress.WhileEnabled(this,
                                                                      &TimeProgressDiscAngle::OnProgress);
}

void TimeProgressDiscAngle::OnProgress(const TimeProgressData& time) {
    // The empty seconds come off both ends: with a target of 5 and `_subDuration` 1, second 3
    // gives (3 - 1) / 4 = 0.5, the middle of the range.
    const float span = time.targetTime() - _subDuration;
    // A target no longer than `_subDuration` leaves nothing to divide by, and counts as full.
    const float share = span > 0 ? (time.currentTime() - _subDuration) / span : 1;
    _disc->setEndAngle(Lerp(_angleRange.x, _angleRange.y, share));
}

}  // namespace minnow
