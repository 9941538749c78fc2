#pragma once

#include "core/pools/IPool.h"
#include "engine/camera/VirtualCamera.h"

namespace minnow {

/// One pooled shot of an `EventCamera`, beside a virtual camera that takes over while it is active.
class EventCameraItem final : public Component, public IPoolItem<EventCameraItem> {
public:
    static void Describe(Fields<EventCameraItem>& fields) { fields.Requires<VirtualCamera>(); }

    VirtualCamera& camera() const { return *GetComponent<VirtualCamera>(); }

    void TakeItem() override { camera().setFollow(nullptr); }
};

}  // namespace minnow
