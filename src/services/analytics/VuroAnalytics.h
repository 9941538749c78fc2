#pragma once

#include "services/analytics/BaseAnalytics.h"

namespace minnow {

/// The channel that the game ships with. It holds everything back until the analytics service is ready.
class VuroAnalytics final : public BaseAnalytics {
public:
    VuroAnalytics();

    void SendDesignEvent(const std::string& eventName) override;
    void SendCheckpoint(const std::string& eventName) override;
    std::string GetEventsSavePath() const override;

private:
    void Load() override;

    std::vector<std::string> _holdedEvents;
    std::vector<std::string> _holdCheckpoints;
};

}  // namespace minnow
