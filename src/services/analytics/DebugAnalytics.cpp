/*
 * Implements a channel that logs and notes events without a back end, and reports itself loaded
 * after a delay.
 */
#include "services/analytics/DebugAnalytics.h"

#include "engine/tween/Tween.h"

namespace minnow {
namespace {

constexpr float kLoadDelay = 3.5f;  // seconds of game time

}  // namespace

DebugAnalytics::DebugAnalytics() {
    DelayedCall(this, kLoadDelay, [this] { Load(); });
}

void DebugAnalytics::SendDesignEvent(const std::string& eventName) {
    SendAnalyticsEvent(DebugLogDesignDescription, DesignSaveKey, eventName);
}

void DebugAnalytics::SendCheckpoint(const std::string& eventName) {
    if (!WasCheckpointSent(eventName)) {
        // Recorded in the analytics file at once, so a repeat is dropped even before
        // `SaveFiredEvents` is called.
        Record(CheckpointSaveKey, eventName);
        SendAnalyticsEvent(DebugLogCheckpointDescription, CheckpointSaveKey, eventName);
    }
}

}  // namespace minnow
