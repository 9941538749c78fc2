/*
 * Measures the heap through the allocator's own counts, and the scene by walking both stages.
 */
#include "engine/scene/MemoryUse.h"

#include <malloc.h>

#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

// glibc counts in mallinfo2; the browser's allocator has only the older mallinfo, whose counts are ints.
#ifdef __GLIBC__
struct mallinfo2 ReadHeap() {
    return mallinfo2();
}
#else
struct mallinfo ReadHeap() {
    return mallinfo();
}
#endif

}  // namespace

MemoryUse MemoryUse::MeasureHeap() {
    const auto heap = ReadHeap();
    // Large blocks that malloc maps separately are counted in `hblkhd` alone, so they are added to
    // both sums.
    return {.heapInUse = static_cast<std::size_t>(heap.uordblks + heap.hblkhd),
            .heapReserved = static_cast<std::size_t>(heap.arena + heap.hblkhd)};
}

MemoryUse MemoryUse::Measure() {
    MemoryUse use = MeasureHeap();

    const auto count = [&use](const Object& object) {
        use.sceneObjects += sizeof object;
        for (const auto& component : object.components()) {
            // The cast to `void*` yields the start of the complete object, which is the address
            // that the allocator knows.
            use.sceneObjects += malloc_usable_size(dynamic_cast<void*>(component.get()));
        }
    };
    Scenes::current().sceneStage().ForEach(count);
    Scenes::current().keptStage().ForEach(count);
    return use;
}

}  // namespace engine
