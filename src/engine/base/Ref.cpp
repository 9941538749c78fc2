#include "engine/base/Ref.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/base/TypeName.h"

namespace engine {
namespace {

// The table is plain memory that is never given back, so that statics may hold references to the very end.
// Slot 0 has no tenant and a generation that no reference carries: an empty `Ref` needs no test of its own.
Identity::Slot firstSlots[1] = {{nullptr, 1, 0}};
std::uint32_t used = 1;
std::uint32_t capacity = 1;
std::uint32_t firstFree = 0;

constexpr std::uint32_t kLastGeneration = std::numeric_limits<std::uint32_t>::max();

std::uint32_t TakeSlot() {
    if (const std::uint32_t slot = firstFree) {
        firstFree = Identity::slots[slot].nextFree;
        return slot;
    }
    if (used == capacity) {
        capacity = std::max(capacity * 2, 4096u);
        auto* grown = new Identity::Slot[capacity];
        std::copy_n(Identity::slots, used, grown);
        if (Identity::slots != firstSlots) {
            delete[] Identity::slots;
        }
        Identity::slots = grown;
    }
    Identity::slots[used] = {nullptr, 1, 0};
    return used++;
}

}  // namespace

constinit Identity::Slot* Identity::slots = firstSlots;

Referable::Referable() {
    const std::uint32_t slot = TakeSlot();
    Identity::slots[slot].tenant = this;
    _identity = {slot, Identity::slots[slot].generation};
}

Referable::~Referable() {
    Retire();
}

std::string Referable::location() const {
    return TypeName(typeid(*this));
}

void Referable::Retire() {
    if (!_identity.alive()) {
        return;
    }
    Identity::Slot& slot = Identity::slots[_identity.slot];
    slot.tenant = nullptr;
    if (++slot.generation != kLastGeneration) {
        slot.nextFree = firstFree;
        firstFree = _identity.slot;
    }
}

void ThrowDeadReference(const std::type_info& pointerType, bool wasSet) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw DeadReference(fmt::format("followed a reference to a {} that {}", name,
                                    wasSet ? "has been destroyed" : "was never set"));
}

}  // namespace engine
