#include "engine/content/Remap.h"

namespace engine {

void Remap::Add(const Referable& original, Referable& copy) {
    const std::uint32_t slot = original.identity().slot;
    if (slot >= _copyBySlot.size()) {
        _copyBySlot.resize(slot * 2);
    }
    _copyBySlot[slot] = &copy;
    _usedSlots.push_back(slot);
}

void Remap::Clear() {
    for (const std::uint32_t slot : _usedSlots) {
        _copyBySlot[slot] = nullptr;
    }
    _usedSlots.clear();
}

void* Remap::Find(Identity original, const void* part) const {
    if (!part || original.slot >= _copyBySlot.size() || !_copyBySlot[original.slot]) {
        return nullptr;
    }
    // Original and copy are of one class, so the base or interface in question lies as far into both.
    const std::ptrdiff_t offset =
        static_cast<const char*>(part) - reinterpret_cast<const char*>(original.target());
    return reinterpret_cast<char*>(_copyBySlot[original.slot]) + offset;
}

}  // namespace engine
