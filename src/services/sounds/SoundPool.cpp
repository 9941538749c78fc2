/*
 * Plays each sound on an item of its own, so that a new one does not cut off the last, and takes
 * the item back by a timer. An item obtained through Get has no such timer; its caller returns it.
 */
#include "services/sounds/SoundPool.h"

#include "engine/tween/Tween.h"

namespace minnow {

void SoundPool::Describe(Fields<SoundPool>& fields) {
    fields.Data("_additionalReturnDelay", &SoundPool::_additionalReturnDelay).AtLeast(0);
    fields.Data("_size", &SoundPool::_size).Between(1, 1000);
    fields.Check(
        [](const SoundPool& self) {
            return self.GetComponentInChildren<SoundItem>(true) && !self.GetComponent<SoundItem>();
        },
        "needs a SoundItem on a child, and none on its own object");
}

void SoundPool::PlaySound() {
    const Ref<SoundItem> item = Get();
    item->Play();
    // A clip of 0.4 seconds with the default delay of 1 goes back after 1.4 seconds.
    DelayedCall(this, item->duration() + _additionalReturnDelay, [this, item] { _soundPool->Return(item); });
}

Ref<SoundItem> SoundPool::Get() {
    // Get may come before OnCreate; whichever is first builds the pool, and the other finds it
    // built.
    InitPool();
    return _soundPool->Get();
}

void SoundPool::OnCreate() {
    InitPool();
}

void SoundPool::InitPool() {
    if (_soundPool) {
        return;
    }
    // The template is one of the items too.
    const Ref<SoundItem> original = GetComponentInChildren<SoundItem>(true);
    // With _size 5 the pool is asked for 4 copies, and the original makes the fifth.
    SimplePool<SoundItem>& pool = _soundPool.emplace(original, _size - 1, transform());
    pool.disableOnReturn = false;
    pool.Initialize();
    // The original was not made by the pool, so it is tied to it and handed in by hand.
    original->setPool(pool);
    pool.Return(original);
}

}  // namespace minnow
