/*
 * Keeps one run-wide list of saved properties and, on request, saves the used ones and then
 * flushes the file store.
 */
#include "core/saves/SavesStorage.h"

#include "engine/scene/RunScoped.h"
#include "engine/storage/Saves.h"

namespace minnow {

void SavesStorage::AddSave(ISaveProperty& property) {
    auto& properties = RunScoped<SavesStorage>()._saveProperties;
    std::erase_if(properties, [](Ref<ISaveProperty> listed) { return !listed; });
    properties.emplace_back(property);
}

void SavesStorage::Store() {
    // Saving can change the list, so the loop walks a copy.
    for (const Ref<ISaveProperty>& property : std::vector(RunScoped<SavesStorage>()._saveProperties)) {
        if (property && property->used()) {
            property->Save();
            // With auto-store on, Save has already stored.
            if (property && !property->autoSave()) {
                property->Store();
            }
        }
    }
    Saves().Flush();
}

}  // namespace minnow
