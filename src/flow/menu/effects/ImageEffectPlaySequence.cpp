/*
 * Lines up a wait and a callback for each item in one sequence, and each callback has the player
 * switch to that item's effect and start its tweener. The sequence does not wait for an effect to
 * finish, so the next may take over while one is still running.
 */
#include "flow/menu/effects/ImageEffectPlaySequence.h"

#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/effects/UiEffect.h"
#include "flow/menu/effects/CustomImageEffectTweener.h"

namespace minnow {

void ImageEffectPlaySequence::SequenceItem::Describe(Fields<SequenceItem>& fields) {
    fields.Data("delay", &SequenceItem::delay).AtLeast(0);
    fields.Data("effect", &SequenceItem::effect);
    fields.Data("tweener", &SequenceItem::tweener);
}

void ImageEffectPlaySequence::Describe(Fields<ImageEffectPlaySequence>& fields) {
    fields.Data("_player", &ImageEffectPlaySequence::_player);
    fields.Data("_playOnEnable", &ImageEffectPlaySequence::_playOnEnable);
    fields.Data("_sequence", &ImageEffectPlaySequence::_sequence);
}

void ImageEffectPlaySequence::OnEnable() {
    if (_playOnEnable) {
        Play();
    }
}

void ImageEffectPlaySequence::Play() {
    _effectTween.Kill();
    const Sequence sequence = StartSequence(this);
    for (const SequenceItem& item : _sequence) {
        // Delays of 0, 1 and 2 start the effects at 0, 1 and 3 seconds.
        sequence.AppendInterval(item.delay).AppendCallback([this, item] {
            _player->PlayerEffect(*item.effect, *item.tweener);
        });
    }
    _effectTween = sequence;
}

}  // namespace minnow
