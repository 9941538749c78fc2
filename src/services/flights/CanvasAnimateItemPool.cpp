/*
 * Hands out pooled items and, on request, schedules their return after a delay in real time. The
 * delayed call is tagged with its item, so the next `Get` of that item can cancel it.
 */
#include "services/flights/CanvasAnimateItemPool.h"

#include "engine/tween/Tween.h"

namespace minnow {

void CanvasAnimateItemPool::Describe(Fields<CanvasAnimateItemPool>& fields) {
    fields.Data("_pool", &CanvasAnimateItemPool::_pool);
    fields.Data("_returnDelay", &CanvasAnimateItemPool::_returnDelay).AtLeast(0);
    fields.Check([](const CanvasAnimateItemPool& items) { return static_cast<bool>(items._pool.parent()); },
                 "_pool needs a _parent on a canvas");
}

CanvasAnimateItem& CanvasAnimateItemPool::Get(bool returnToPool) {
    CanvasAnimateItem& item = *_pool.Get();
    // An item that came back early must not be recalled in the middle of its next use.
    KillTweens(item);
    if (returnToPool) {
        DelayedCall(item, _returnDelay,
                    [&item] {
                        // The item may have been returned by hand before the delay ran out, and
                        // must not go back twice.
                        if (item.isTook()) {
                            item.ReturnToPool();
                        }
                    })
            .SetUnscaled()
            .SetTag(item);
    }
    return item;
}

void CanvasAnimateItemPool::Return(CanvasAnimateItem& item) {
    item.ReturnToPool();
}

}  // namespace minnow
