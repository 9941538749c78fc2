#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/signals/TheSignal.h"
#include "core/values/BuffModule.h"
#include "engine/base/Tag.h"

namespace minnow {

/// Switches something off for as long as any sender holds it.
class Blocker final : public Referable {
public:
    Blocker();
    /// Each callback runs just before the matching signal. Either may be empty.
    Blocker(std::function<void()> onBlockCallback, std::function<void()> onUnblockCallback);
    ~Blocker() override;

    bool isBlocked() const { return !_blockObjects.empty(); }
    int blockersCount() const { return static_cast<int>(_blockObjects.size()); }
    const std::vector<Sender>& blockObjects() const { return _blockObjects; }

    /// A sender holds the blocker once, however often it is added.
    void Add(Sender sender);
    void Remove(Sender sender);
    /// Announces the release while the holders are still listed, then drops them.
    void ClearAll();

    /// Timed holds: `blocker.buffModule().ApplyBuff(this, seconds, this)`.
    BuffModule<Sender>& buffModule();
    /// Drops holders, timers, callbacks and listeners without a word. Destruction does the same.
    void Dispose();

    TheSignal<> onBlock;    // the first holder has arrived
    TheSignal<> onUnblock;  // the last holder has left

private:
    /// Takes a copy of the callback, which may dispose of the blocker.
    void Announce(std::function<void()> callback, TheSignal<>& signal);

    std::vector<Sender> _blockObjects;
    std::unique_ptr<BuffModule<Sender>> _buffModule;
    std::function<void()> _onBlockCallback;
    std::function<void()> _onUnblockCallback;
};

}  // namespace minnow
