#include "engine/scene/MemoryUse.h"

#include <malloc.h>

#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"

namespace engine {

MemoryUse MemoryUse::Measure() {
    const struct mallinfo2 heap = mallinfo2();
    MemoryUse use{.heapInUse = heap.uordblks + heap.hblkhd, .heapReserved = heap.arena + heap.hblkhd};

    const auto count = [&use](const Object& object) {
        use.sceneObjects += sizeof object;
        for (const auto& component : object.components()) {
            use.sceneObjects += malloc_usable_size(dynamic_cast<void*>(component.get()));
        }
    };
    Scenes::current().sceneStage().ForEach(count);
    Scenes::current().keptStage().ForEach(count);
    return use;
}

}  // namespace engine
