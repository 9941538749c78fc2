/*
 * A small group of values, compared member by member and filled by content under the names Value1
 * to Value3. Leaving out the third type selects the specialization below, which has two members.
 */
#pragma once

#include "core/Engine.h"
#include "engine/content/Fields.h"

namespace minnow {

/// Two or three values that content can set.
template <class T1, class T2, class T3 = void>
struct STuple {
    static void Describe(Fields<STuple>& fields) {
        fields.Data("Value1", &STuple::Value1);
        fields.Data("Value2", &STuple::Value2);
        fields.Data("Value3", &STuple::Value3);
    }

    bool operator==(const STuple&) const = default;

    T1 Value1{};
    T2 Value2{};
    T3 Value3{};
};

// Needed because `T3` is then void, and a member cannot have that type.
template <class T1, class T2>
struct STuple<T1, T2> {
    static void Describe(Fields<STuple>& fields) {
        fields.Data("Value1", &STuple::Value1);
        fields.Data("Value2", &STuple::Value2);
    }
    // Hands each member to `field` under its name. As `self` is deduced, the same code serves
    // const and mutable tuples.
    static void SavedFields(auto& self, auto&& field) {
        field("Value1", self.Value1);
        field("Value2", self.Value2);
    }

    bool operator==(const STuple&) const = default;

    T1 Value1{};
    T2 Value2{};
};

}  // namespace minnow
