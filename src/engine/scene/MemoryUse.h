#pragma once

#include <cstddef>

namespace engine {

/// How much memory the game holds, in bytes.
struct MemoryUse {
    /// Walks the heap and the scene: for a statistics panel, not for every frame.
    static MemoryUse Measure();
    /// The heap alone, with no scene needed.
    static MemoryUse MeasureHeap();

    std::size_t heapInUse = 0;
    std::size_t heapReserved = 0;  // taken from the system, in use or not
    std::size_t sceneObjects = 0;  // the objects and components themselves, without what they own
};

}  // namespace engine
