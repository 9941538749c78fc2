#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeName.h"

namespace engine {

/// "Is this a T?" as a value, so that searches need not be templates.
struct TypeQuery {
    const std::type_info& type;
    std::size_t number;
    void* (*cast)(Referable*);
};

template <class T>
const TypeQuery& QueryFor() {
    static const TypeQuery query{typeid(T), TypeNumber<T>(), [](Referable* thing) -> void* {
                                     return dynamic_cast<std::remove_const_t<T>*>(thing);
                                 }};
    return query;
}

}  // namespace engine
