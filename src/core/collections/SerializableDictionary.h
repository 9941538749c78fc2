#pragma once

#include <map>
#include <vector>

#include "core/Engine.h"
#include "engine/content/Fields.h"

namespace minnow {

/// A map with any kind of key, which content writes as a list of pairs. The first pair of a key wins.
template <class T1, class T2>
class SerializableDictionary {
public:
    struct TempTuple {
        static void Describe(Fields<TempTuple>& fields) {
            fields.Data("Key", &TempTuple::Key).Required();
            fields.Data("Value", &TempTuple::Value).Required();
        }

        T1 Key{};
        T2 Value{};
    };

    static void Describe(Fields<SerializableDictionary>& fields) {
        fields.Data("_tempTuples", &SerializableDictionary::_tempTuples);
        fields.Shorthand("_tempTuples");
    }

    const std::map<T1, T2>& dictionary() const {
        if (_dictionary.empty()) {
            for (const TempTuple& pair : _tempTuples) {
                _dictionary.emplace(pair.Key, pair.Value);
            }
        }
        return _dictionary;
    }

    /// Throws for a missing key.
    const T2& operator[](const T1& key) const { return dictionary().at(key); }

private:
    std::vector<TempTuple> _tempTuples;
    mutable std::map<T1, T2> _dictionary;
};

}  // namespace minnow
