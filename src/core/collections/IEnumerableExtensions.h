#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "core/maths/VectorExtensions.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"

namespace minnow {

template <class Range, class Predicate>
bool Has(const Range& source, Predicate predicate) {
    return std::ranges::any_of(source, predicate);
}

/// Also gives the first match, or a default value when there is none.
template <class Range, class Predicate, class Item>
bool Has(const Range& source, Predicate predicate, Item& item) {
    const auto found = std::ranges::find_if(source, predicate);
    item = found != std::end(source) ? *found : Item{};
    return found != std::end(source);
}

/// A default value for an empty list. A list of one draws no random number.
template <class Item>
Item RandomOf(const std::vector<Item>& list) {
    if (list.empty()) {
        return {};
    }
    return list[list.size() == 1 ? 0 : Random::Range(0, static_cast<int>(list.size()))];
}

/// The components, nearest first; equally near ones keep their order.
template <class T>
std::vector<Ref<T>> OrderByDistance(std::vector<Ref<T>> list, Vector3 point) {
    std::ranges::stable_sort(
        list, {}, [&](const Ref<T>& item) { return SqrDistance(item->transform().position(), point); });
    return list;
}

/// The components, farthest first; equally far ones keep their order.
template <class T>
std::vector<Ref<T>> OrderByDistanceDescending(std::vector<Ref<T>> list, Vector3 point) {
    std::ranges::reverse(list);
    list = OrderByDistance(std::move(list), point);
    std::ranges::reverse(list);
    return list;
}

inline void ChangeActive(std::vector<Ref<Object>> objects, bool active) {
    for (const Ref<Object>& object : objects) {
        object->SetActive(active);
    }
}

template <class Item>
std::array<Item, 1> ToEnumerable(Item item) {
    return {std::move(item)};
}

/// The same keys with the same values.
template <class Dictionary>
Dictionary Copy(const Dictionary& dictionary) {
    return dictionary;
}

/// The same keys, each with a `Clone()` of what its value points at.
template <class Dictionary>
Dictionary CloneDictionary(Dictionary dictionary) {
    for (auto& [key, value] : dictionary) {
        value = value->Clone();
    }
    return dictionary;
}

}  // namespace minnow
