#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// While a tree is cloned: which copy stands for which original. References out of the tree stay as they are.
class Remap {
public:
    void Add(const Referable& original, Referable& copy);
    void Clear();

    template <class T>
    Ref<T> operator()(const Ref<T>& ref) const {
        void* moved = Find(ref.identity(), ref.get());
        return moved ? Ref<T>(static_cast<T*>(moved)) : ref;
    }

private:
    void* Find(Identity original, const void* part) const;

    std::vector<Referable*> _copyBySlot;
    std::vector<std::uint32_t> _usedSlots;
};

}  // namespace engine
