/*
 * Plays a sequence's items on one clock. `Insert` fixes where an item starts and ends, and
 * `nextItem` finds the earliest event still to come. `PlayLoopTo` plays such events one at a time
 * up to the frame's time, then shows the items still in motion.
 */
#include "engine/tween/SequenceTimeline.h"

#include <algorithm>
#include <limits>

namespace engine {

void SequenceTimeline::AppendStep(float seconds) {
    _stepStart = _length;
    _length += seconds > 0 ? seconds : 0;
}

void SequenceTimeline::Insert(double time, std::unique_ptr<Timeline> timeline) {
    timeline->Nest();
    // Delay and duration are copied here, so a delay set on the item later does not move it.
    const double start = std::max(time, 0.0) + timeline->delay();
    const double end = start + timeline->duration();
    _length = std::max(_length, end);
    _items.push_back({std::move(timeline), start, end});
}

void SequenceTimeline::ShowStart() {
    // Latest first, so that a value that several items move ends up as the first of them found it.
    std::vector<const Item*> items;
    for (const Item& item : _items) {
        items.push_back(&item);
    }
    std::ranges::stable_sort(items, {}, &Item::start);
    std::for_each(items.rbegin(), items.rend(), [](const Item* item) { item->timeline->ShowStart(); });
}

void SequenceTimeline::OnLoopStart(bool repeated) {
    if (repeated && !backward()) {
        ShowStart();
    }
    for (const Item& item : _items) {
        item.timeline->Rewind(backward());
    }
}

double SequenceTimeline::nextEventInLoop() const {
    const Item* item = nextItem();
    return item ? std::min(startOf(*item) + item->timeline->nextEvent(), _length) : _length;
}

void SequenceTimeline::PlayLoopTo(double time, bool shown) {
    // With items at 0 to 1 and 0.5 to 2, a first frame landing on 1.2 plays the events at 0, 0.5
    // and 1, then shows the second item at 0.7. `live` is asked again each time, as a callback may
    // kill the sequence.
    while (const Item* item = live() ? nextItem() : nullptr) {
        const double event = item->timeline->nextEvent();
        if (startOf(*item) + event > time + kTolerance) {
            break;
        }
        item->timeline->PlayTo(event, false);
    }
    for (const Item& item : _items) {
        if (!item.timeline->live()) {
            item.timeline->End();
        } else if (shown && live() && item.timeline->active() && startOf(item) <= time + kTolerance) {
            item.timeline->PlayTo(std::max(time - startOf(item), 0.0), true);
        }
    }
}

void SequenceTimeline::OnEnd() {
    for (const Item& item : _items) {
        // An item that has played out is not yet ended, so unless it was killed, its kill
        // callbacks wait until here.
        item.timeline->End();
    }
}

const SequenceTimeline::Item* SequenceTimeline::nextItem() const {
    const Item* next = nullptr;
    double earliest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const Item& item = _items[backward() ? _items.size() - 1 - i : i];
        const double event = startOf(item) + item.timeline->nextEvent();
        // Only a clearly earlier event wins, so ties go to the item scanned first: adding order
        // forwards, the reverse on the way back.
        if (event < earliest - kTolerance) {
            earliest = event;
            next = &item;
        }
    }
    return next;
}

}  // namespace engine
