/*
 * Guards each kind of sending with a flag in the analytics save file, so that a second request
 * does nothing.
 */
#include "services/analytics/IAnalyticsExtesions.h"

#include "core/saves/SavePaths.h"
#include "engine/storage/Saves.h"

namespace minnow::IAnalyticsExtesions {
namespace {

/// Raises a saved flag, and answers whether this was the first time.
bool RaiseFlag(const std::string& key) {
    SaveFile& file = Saves().File(SavePaths::appAnalyticsFile);
    if (file.Read(key, false)) {
        return false;
    }
    // Stored before the event is sent, so the flag stands whatever the channel then does.
    file.Write(key, true);
    file.Store();
    return true;
}

}  // namespace

void SendEventOnlyOnce(IAnalytics& analytics, const std::string& eventId) {
    if (RaiseFlag(eventId + "_event_fired")) {
        analytics.SendDesignEvent(eventId);
    }
}

void SendEventOnlyOnce(IAnalytics& analytics, const std::string& eventId, const std::string& eventGroup) {
    if (RaiseFlag(eventGroup + "_" + eventId + "_event_fired")) {
        analytics.SendEvent(eventId, eventGroup);
    }
}

void SendCheckpointOnlyOnce(IAnalytics& analytics, const std::string& eventId) {
    // The suffix differs from that of events, so "intro" can go out once as each.
    if (RaiseFlag(eventId + "_checkpoint_fired")) {
        analytics.SendCheckpoint(eventId);
    }
}

}  // namespace minnow::IAnalyticsExtesions
