#pragma once

#include "core/pools/MonoPool.h"
#include "services/flights/CanvasAnimateItem.h"

namespace minnow {

/// The items of one kind of flight.
class CanvasAnimateItemPool : public Component {
public:
    static void Describe(Fields<CanvasAnimateItemPool>& fields);

    /// What idle items live under.
    Transform& parent() const { return *_pool.parent(); }

    /// With `returnToPool`, the item comes back by itself after the return delay.
    CanvasAnimateItem& Get(bool returnToPool);
    void Return(CanvasAnimateItem& item);

private:
    void OnCreate() override { _pool.Initialize(); }

    MonoPool<CanvasAnimateItem> _pool;
    float _returnDelay = 0;  // seconds of real time
};

class SoftCurrencyViewPool final : public CanvasAnimateItemPool {};
class HardCurrencyViewPool final : public CanvasAnimateItemPool {};
class TicketCurrencyViewPool final : public CanvasAnimateItemPool {};
class EnergyCurrencyViewPool final : public CanvasAnimateItemPool {};
class XpCurrencyViewPool final : public CanvasAnimateItemPool {};

}  // namespace minnow
