#pragma once

#include <memory>

#include "core/pools/IPool.h"
#include "core/signals/TheSignal.h"
#include "gameplay/executors/IUpgradeExecutor.h"
#include "gameplay/pickups/BoosterGraphics.h"

namespace minnow {

/// A pick-up: it runs its executor once, when the player swims into it.
class BoosterItem : public Component, public IPoolItem<BoosterItem> {
public:
    using Executor = std::shared_ptr<IUpgradeExecutor>;

    static void Describe(Fields<BoosterItem>& fields);

    Collider& col() const;
    Ref<BoosterGraphics> graphics() const { return _graphics; }
    /// Also while it is disabled.
    bool claimed() const { return _claimed; }

    /// Shows it. It cannot be touched until `SetReady`.
    void Initialize(BoosterGraphics& graphics);
    void Initialize(BoosterGraphics& graphics, Executor executor);
    BoosterItem& SetExecutor(Executor executor);
    void SetReady();
    void Claim();

    void ReturnItem() override;

    TheSignal<Ref<BoosterItem>> onClaim;

protected:
    void OnDisable() override { _claimed = true; }

private:
    void OnEnable() override { _claimed = false; }
    void OnContactEnter(Collider& other) final;

    Executor _executor;
    Ref<BoosterGraphics> _graphics;
    bool _claimed = false;
};

}  // namespace minnow
