/*
 * Counts a label from the number it shows to a new one, signalling the start and the end. Each
 * step stores the number shown, so a count begun midway sets out from there.
 */
#include "services/widgets/TextCounter.h"

#include <cmath>

#include "engine/tween/ValueTweens.h"
#include "engine/ui/Text.h"

namespace minnow {

void TextCounter::Describe(Fields<TextCounter>& fields) {
    fields.Data("_targetText", &TextCounter::_targetText);
    fields.Data("_startAmount", &TextCounter::_startAmount);
    fields.Data("_animationDuration", &TextCounter::_animationDuration).AtLeast(0);
}

void TextCounter::SetCount(int count) {
    onChangeStarted.Dispatch();
    KillTweens(this);
    // `from` is a copy, as ShowCount overwrites _count.
    const auto step = [this, from = _count, count](float share) {
        ShowCount(static_cast<int>(std::lrint(std::lerp(from, count, share))));
    };
    TweenFloat(this, 0, 1, _animationDuration, step).SetTag(this).OnComplete([this] {
        onChangeCompleted.Dispatch();
    });
}

void TextCounter::ShowCount(int count) {
    _count = count;
    _targetText->setText(std::to_string(count));
}

}  // namespace minnow
