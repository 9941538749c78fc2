#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Timeline.h"

namespace engine {

/// The tween behind a `Sequence`: it holds its items and plays them from one event to the next.
class SequenceTimeline final : public Timeline {
public:
    explicit SequenceTimeline(Owner owner) : Timeline(owner, 0) {}

    /// Opens a new step at the end, lasting at least `seconds`.
    void AppendStep(float seconds);
    /// Where the last step begins.
    double stepStart() const { return _stepStart; }
    void Insert(double time, std::unique_ptr<Timeline> timeline);

    void ShowStart() override;

private:
    struct Item {
        std::unique_ptr<Timeline> timeline;
        double start;  // seconds into the sequence, its own delay included
        double end;
    };

    void OnLoopStart(bool repeated) override;
    double nextEventInLoop() const override;
    void PlayLoopTo(double time, bool shown) override;
    void OnEnd() override;

    /// When `item` starts in this loop.
    double startOf(const Item& item) const { return backward() ? _length - item.end : item.start; }
    /// The item whose event comes next, or null when none has any left.
    const Item* nextItem() const;

    std::vector<Item> _items;  // in the order of adding
    double _stepStart = 0;
};

}  // namespace engine
