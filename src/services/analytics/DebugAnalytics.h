#pragma once

#include "services/analytics/BaseAnalytics.h"

namespace minnow {

/// A channel that only logs, and is slow to load on purpose, to show up code that does not wait for it.
class DebugAnalytics final : public BaseAnalytics {
public:
    static constexpr const char* SavePath = "Analytics/History.save";
    static constexpr const char* DebugLogDesignDescription = "[Analytics] [Design]";
    static constexpr const char* DebugLogCheckpointDescription = "[Analytics] [Checkpoint]";

    DebugAnalytics();

    void SendDesignEvent(const std::string& eventName) override;
    void SendCheckpoint(const std::string& eventName) override;
    std::string GetEventsSavePath() const override { return SavePath; }
};

}  // namespace minnow
