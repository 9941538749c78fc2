/*
 * Turns content into stops sorted by position, and blends the colours of the two stops around a
 * given position. `Evaluate` uses a binary search, so it relies on the order that `Read` checks
 * and the constructor takes for granted.
 */
#include "engine/content/Gradient.h"

#include "engine/content/Codecs.h"

namespace engine {

Gradient::Gradient(std::vector<Stop> stops)
    : _stops(stops.empty() ? nullptr : std::make_shared<const std::vector<Stop>>(std::move(stops))) {}

void Gradient::Read(const Reader& reader) {
    std::vector<Stop> stops(reader.isList() ? reader.size() : 1);
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const Reader item = reader.isList() ? reader[i] : reader;
        if (item.isList() && item.size() == 2) {
            item[0].Read(stops[i].at);
            ReadColor(item[1], stops[i].color);
        } else {
            // Plain colours get their position from their index: three of them land at 0, 0.5 and
            // 1.
            stops[i].at = InverseLerp(0, static_cast<float>(stops.size() - 1), static_cast<float>(i));
            ReadColor(item, stops[i].color);
        }
    }
    if (!std::ranges::is_sorted(stops, {}, &Stop::at)) {
        reader.Fail("expected stops in rising order");
    }
    *this = Gradient(std::move(stops));
}

Color Gradient::Evaluate(float at) const {
    if (!_stops) {
        return kWhite;
    }
    // The first stop beyond `at`. With stops at 0 and 0.8, 0.4 blends them equally, while 0.8
    // finds none and takes the last colour.
    const auto next = std::ranges::upper_bound(*_stops, at, {}, &Stop::at);
    if (next == _stops->begin() || next == _stops->end()) {
        return next == _stops->begin() ? _stops->front().color : _stops->back().color;
    }
    const Stop& last = *std::prev(next);
    return Lerp(last.color, next->color, InverseLerp(last.at, next->at, at));
}

}  // namespace engine
