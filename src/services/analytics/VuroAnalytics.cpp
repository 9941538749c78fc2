/*
 * Sends events to the analytics service and keeps a record of them. Whatever comes before the
 * service is ready is held in two lists, which `Load` sends on.
 */
#include "services/analytics/VuroAnalytics.h"

#include <utility>

#include "core/saves/SavePaths.h"
#include "engine/analytics/AnalyticsService.h"
#include "engine/base/Log.h"

namespace minnow {

VuroAnalytics::VuroAnalytics() {
    // The service may be ready already, and then `Load` runs within the constructor.
    if (AnalyticsService& service = AnalyticsService::current(); service.isInitialized()) {
        Load();
    } else {
        service.onInitialized.AddListener(this, &VuroAnalytics::Load);
    }
}

void VuroAnalytics::SendDesignEvent(const std::string& eventName) {
    if (!isLoaded()) {
        _holdedEvents.push_back(eventName);
        return;
    }
    AnalyticsService::current().SendDesignEvent(eventName);
    LogInfo("[Design] {}", eventName);
    Record(DesignSaveKey, eventName, kDesignHistory);
}

void VuroAnalytics::SendCheckpoint(const std::string& eventName) {
    if (!isLoaded()) {
        _holdCheckpoints.push_back(eventName);
    } else if (!WasCheckpointSent(eventName)) {
        AnalyticsService::current().SendCheckpoint(eventName);
        LogInfo("[Checkpoint] {}", eventName);
        Record(CheckpointSaveKey, eventName);
    }
}

std::string VuroAnalytics::GetEventsSavePath() const {
    return SavePaths::appAnalyticsFile;
}

void VuroAnalytics::Load() {
    // Must come first: until the channel counts as loaded, the calls below would only hold the
    // events again.
    BaseAnalytics::Load();
    for (const std::string& eventName : std::exchange(_holdedEvents, {})) {
        SendDesignEvent(eventName);
    }
    for (const std::string& eventName : std::exchange(_holdCheckpoints, {})) {
        SendCheckpoint(eventName);
    }
    // Asked for at every load, but `WasCheckpointSent` stops it once it is on record.
    SendCheckpoint("FirstLaunch");
}

}  // namespace minnow
