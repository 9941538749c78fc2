#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

#include "core/configs/DataConfig.h"
#include "engine/content/Fields.h"

namespace minnow {

/// A config that is a list, and checks itself when it is loaded. An index outside the list throws.
template <class T>
class GroupDataConfig : public DataConfig {
public:
    static void Describe(Fields<GroupDataConfig>& fields) { fields.Data("items", &GroupDataConfig::items); }

    int Count() const { return static_cast<int>(items.size()); }
    bool IsReadOnly() const { return false; }
    T& operator[](int index) { return items.at(index); }
    const T& operator[](int index) const { return items.at(index); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    /// -1 when it is not here.
    int IndexOf(const T& item) const {
        const auto found = std::ranges::find(items, item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item) { items.push_back(std::move(item)); }
    void Insert(int index, T item) { items.insert(begin() + Within(index, Count()), std::move(item)); }
    void RemoveAt(int index) { items.erase(begin() + Within(index, Count() - 1)); }
    void Clear() { items.clear(); }

    /// Removes the first equal item, and says whether there was one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }

    void CopyTo(std::span<T> array, int arrayIndex) const {
        std::ranges::copy(items,
                          array.begin() + Within(arrayIndex, static_cast<int>(array.size()) - Count()));
    }

    template <class Callback>
    void ForEach(Callback callback) const {
        std::ranges::for_each(items, callback);
    }

    void Validate() { ValidateInternal(); }

    std::vector<T> items;

protected:
    /// Where a subclass checks or repairs its items.
    virtual void ValidateInternal() {}

private:
    static int Within(int index, int last) {
        if (index < 0 || index > last) {
            throw std::out_of_range("the index lies outside the list");
        }
        return index;
    }

    void OnLoad() override { ValidateInternal(); }
};

}  // namespace minnow
