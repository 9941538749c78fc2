/*
 * Pops pooled items up, flies them to a target and reports their arrival. `Use` shows several
 * items one after another, and only when all are shown does `Launch` send them off; each then
 * returns to the pool and reports its share of the amount. `UseSingle` shows and flies one item in
 * anchored coordinates and leaves its return to the caller. Both end in `Fly`, which positions the
 * item through a `place` function and so serves world and anchored positions alike.
 */
#include "services/flights/FlyInAnimation.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "services/effects/configs/SmoothOffsetConfig.h"
#include "services/sounds/SoundPool.h"

namespace minnow {
namespace {

// The sound fields are optional, so an unset one just stays silent.
void PlayIfSet(const Ref<SoundPool>& sound) {
    if (sound) {
        sound->PlaySound();
    }
}

Vector3 OffsetAt(const SmoothOffsetConfig& config, float progress) {
    // A curve value of 0.5 with a power of 40 along (0, 1, 0) gives an offset of (0, 20, 0).
    return config.axis * (config.curve.Evaluate(progress) * config.power);
}

}  // namespace

void FlyInAnimation::Describe(Fields<FlyInAnimation>& fields) {
    fields.Data("_moveDuration", &FlyInAnimation::_moveDuration).AtLeast(0);
    fields.Data("_moveOffsetConfig", &FlyInAnimation::_moveOffsetConfig);
    fields.Data("_scaleOffsetConfig", &FlyInAnimation::_scaleOffsetConfig);
    fields.Data("_spawnConfig", &FlyInAnimation::_spawnConfig);
    fields.Data("_rotate", &FlyInAnimation::_rotate);
    fields.Data("_rotationCycles", &FlyInAnimation::_rotationCycles);
    fields.Data("_spawnSound", &FlyInAnimation::_spawnSound).Optional();
    fields.Data("_flySound", &FlyInAnimation::_flySound).Optional();
    fields.Data("_collectSound", &FlyInAnimation::_collectSound).Optional();
    fields.Data("_pool", &FlyInAnimation::_pool);
}

void FlyInAnimation::Use(int amount, Vector3 target, Transform& parent, ShareCallback onUse,
                         TweenCallback onComplete, ItemCallback onSpawn) {
    // The cap limits the items, not the amount: 100 with a cap of 10 flies 10 items worth 10 each.
    const int count = std::min(_spawnConfig->maxViewsCount, amount);
    if (count <= 0) {
        // With a cap of 0 nothing flies, yet the amount is still handed over at once. An amount of
        // zero or less only completes.
        if (amount > 0) {
            onUse(amount);
        }
        onComplete();
        return;
    }

    const Sequence popUp = StartSequence(this).SetLink(parent.object());
    std::vector<Ref<CanvasAnimateItem>> items;
    for (int i = 0; i < count; ++i) {
        // All items leave the pool now, but they have scale 0 and stay unseen until their turn in
        // the sequence.
        const Ref<CanvasAnimateItem> item = items.emplace_back(GetView(parent));
        const float time = _spawnConfig->spawnDelay * static_cast<float>(i);
        popUp.InsertCallback(time, [this, item, onSpawn] {
            PlayIfSet(_spawnSound);
            if (onSpawn) {
                onSpawn(*item);
            }
        });
        popUp.Insert(time, ShowView(*item));
    }
    popUp.OnComplete(
        [this, items = std::move(items), amount, target, onUse = std::move(onUse),
         onComplete = std::move(onComplete)] { Launch(items, amount, target, onUse, onComplete); });
}

void FlyInAnimation::Use(int amount, const RectTransform& target, ShareCallback onUse,
                         TweenCallback onComplete, ItemCallback onSpawn) {
    // The position is read once, here, so the flight does not follow a target that moves later.
    Use(amount, target.transform().position(), _pool->parent(), std::move(onUse), std::move(onComplete),
        std::move(onSpawn));
}

void FlyInAnimation::UseSingle(Vector2 anchoredPosition, Transform& parent, const ItemCallback& onSpawn,
                               ItemCallback onComplete) {
    const Ref<CanvasAnimateItem> item = GetView(parent);
    if (onSpawn) {
        onSpawn(*item);
    }
    PlayIfSet(_spawnSound);

    // This is read after `onSpawn`, so that callback can move the item to choose where the flight
    // starts.
    const Vector3 start(item->rectTransform().anchoredPosition(), 0);
    const auto place = [item](Vector3 point) { item->rectTransform().setAnchoredPosition(Vector2(point)); };
    StartSequence(this)
        .Append(ShowView(*item))
        .AppendCallback([this] { PlayIfSet(_flySound); })
        .Append(Fly(*item, start, Vector3(anchoredPosition, 0), place))
        .OnComplete([this, item, onComplete = std::move(onComplete)] {
            PlayIfSet(_collectSound);
            if (onComplete) {
                // The item is still out of the pool here, so its receiver can go on using it
                // before returning it.
                onComplete(*item);
            }
        });
}

Vector2 FlyInAnimation::GetWorldAnchorPos(Vector3 worldPosition) const {
    return ScreenToLocal(_pool->transform(), Vector2(Camera::main()->WorldToScreenPoint(worldPosition)));
}

CanvasAnimateItem& FlyInAnimation::GetView(Transform& parent) const {
    // `false` turns off the timed return, since the end of the flight decides when the item is
    // free.
    CanvasAnimateItem& item = _pool->Get(false);
    item.transform().SetParent(parent);
    item.transform().setLocalPosition(Vector3(0));
    item.transform().setLocalScale(Vector3(0));
    return item;
}

Tween FlyInAnimation::ShowView(CanvasAnimateItem& item) {
    return TweenScale(this, item.transform(), _spawnConfig->spawnScale, _spawnConfig->spawnZoomDuration)
        .SetEase(Ease::OutBack);
}

void FlyInAnimation::Launch(const std::vector<Ref<CanvasAnimateItem>>& items, int amount, Vector3 target,
                            const ShareCallback& onUse, const TweenCallback& onComplete) {
    // `Use` returns early when there is nothing to fly, so the count is at least 1 and the
    // divisions below are valid.
    const int count = static_cast<int>(items.size());
    Tween flight;
    int index = 0;
    for (const Ref<CanvasAnimateItem>& item : items) {
        // The last item also carries the remainder: 10 over 4 items gives 2, 2, 2 and 4, so the
        // shares add up to the amount.
        const int share = amount / count + (index == count - 1 ? amount % count : 0);
        flight = MoveUsedItem(*item, target)
                     .SetDelay(_spawnConfig->startMoveDelay * static_cast<float>(index++))
                     .OnComplete([item, share, onUse] {
                         item->ReturnToPool();
                         onUse(share);
                     });
    }
    // `flight` now holds the last item's tween, which stands for the whole group because its start
    // is delayed by the most steps and the flights last equally long.
    flight.OnComplete([this, onComplete] {
        LogInfo("Collect");
        PlayIfSet(_collectSound);
        onComplete();
    });
}

Sequence FlyInAnimation::MoveUsedItem(CanvasAnimateItem& item, Vector3 target) {
    const Ref<Transform> moved = item.transform();
    return Fly(item, moved->position(), target, [moved](Vector3 point) { moved->setPosition(point); });
}

Sequence FlyInAnimation::Fly(CanvasAnimateItem& item, Vector3 start, Vector3 target,
                             std::function<void(Vector3)> place) {
    const Ref<Transform> moved = item.transform();
    // The side is drawn once for each flight; drawn inside `step`, it would make the item jump
    // from side to side.
    const float side = Random::Range(0, 2) == 0 ? -1 : 1;
    const auto step = [this, moved, start, target, side, place = std::move(place)](float progress) {
        // Halfway from (0, 0, 0) to (100, 0, 0), an offset of (0, 20, 0) with side -1 puts the
        // item at (50, -20, 0).
        place(Lerp(start, target, progress) + OffsetAt(*_moveOffsetConfig, progress) * side);
        moved->setLocalScale(OffsetAt(*_scaleOffsetConfig, progress));
    };

    const Sequence flight = StartSequence(this).SetLink(item.object());
    flight.AppendCallback([this] { PlayIfSet(_flySound); });
    flight.Append(TweenFloat(this, 0, 1, _moveDuration, step));
    if (_rotate) {
        // The turn is joined to the move and lasts as long: 2 cycles spread 720 degrees over
        // `_moveDuration`.
        flight.Join(TweenLocalRotationBy(this, *moved, {0, 0, _rotationCycles * 360}, _moveDuration));
    }
    return flight.Join(TweenScale(this, *moved, _spawnConfig->normalScale, _moveDuration));
}

}  // namespace minnow
