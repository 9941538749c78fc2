#pragma once

#include "engine/storage/JsonCodec.h"

namespace engine {

/// A count in a save file, where one below 0 or above `Most` is damage just as a value of the wrong type is.
template <int Most = 1'000'000>
class SavedCount {
public:
    SavedCount(int count = 0) : _count(count) {}

    operator int() const { return _count; }
    int operator++() { return ++_count; }

private:
    int _count;
};

template <int Most>
struct JsonCodec<SavedCount<Most>> {
    static Json Write(int count) { return JsonCodec<int>::Write(count); }
    static std::optional<SavedCount<Most>> Read(const Json& json) {
        const std::optional<int> count = JsonCodec<int>::Read(json);
        return count >= 0 && count <= Most ? count : std::nullopt;
    }
};

}  // namespace engine
