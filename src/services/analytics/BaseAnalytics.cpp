/*
 * Keeps the lists of event names shared by the analytics channels. Names noted by
 * `SendAnalyticsEvent` wait in memory until `SaveFiredEvents` writes them out, while `Record`
 * writes to the analytics file at once. Both go through `Append`, which reads, extends and stores
 * a list.
 */
#include "services/analytics/BaseAnalytics.h"

#include <limits>
#include <utility>

#include "core/saves/SavePaths.h"
#include "engine/base/Log.h"
#include "engine/storage/Saves.h"

namespace minnow {
namespace {

using Names = std::vector<std::string>;

void Append(std::string_view filePath, const std::string& saveKey, const Names& added,
            std::size_t kept = std::numeric_limits<std::size_t>::max()) {
    SaveFile& file = Saves().File(filePath);
    Names names = file.Read<Names>(saveKey);
    names.insert(names.end(), added.begin(), added.end());
    if (names.size() > kept) {
        // Drops from the front, where the oldest are: with 201 names and 200 kept, the first one
        // goes.
        names.erase(names.begin(), names.end() - static_cast<std::ptrdiff_t>(kept));
    }
    file.Write(saveKey, names);
    file.Store();
}

}  // namespace

void BaseAnalytics::SendEvent(const std::string& eventName, const std::string& eventGroup) {
    SendDesignEvent(eventGroup + "_" + eventName);
}

void BaseAnalytics::SaveFiredEvents() {
    // The exchange empties the notes, so a second call does not write the same names again.
    for (const auto& [saveKey, names] : std::exchange(_firedEventsDict, {})) {
        Append(GetEventsSavePath(), saveKey, names);
    }
}

void BaseAnalytics::Load() {
    // Set before the signal, so that listeners already find the channel loaded.
    _isLoaded = true;
    loaded.Dispatch();
}

void BaseAnalytics::SendAnalyticsEvent(std::string_view debugLogDescription, const std::string& saveKey,
                                       const std::string& eventName) {
    LogInfo("{} {}", debugLogDescription, eventName);
    _firedEventsDict[saveKey].push_back(eventName);
}

bool BaseAnalytics::WasCheckpointSent(const std::string& eventName) {
    const Names sent = Saves().File(SavePaths::appAnalyticsFile).Read<Names>(CheckpointSaveKey);
    return std::find(sent.begin(), sent.end(), eventName) != sent.end();
}

void BaseAnalytics::Record(const std::string& saveKey, const std::string& eventName, std::size_t kept) {
    Append(SavePaths::appAnalyticsFile, saveKey, {eventName}, kept);
}

}  // namespace minnow
