#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <vector>

#include "services/analytics/IAnalytics.h"

namespace minnow {

/// What all analytics channels share: the loaded state, and the saved lists of what has been sent.
class BaseAnalytics : public Referable, public IAnalytics {
public:
    static constexpr const char* DesignSaveKey = "Design";
    static constexpr const char* CheckpointSaveKey = "Checkpoint";
    /// The latest design events that "Design" keeps: it is saved for the life of the install.
    static constexpr std::size_t kDesignHistory = 200;

    bool isLoaded() const override { return _isLoaded; }
    void SendEvent(const std::string& eventName, const std::string& eventGroup) override;

    virtual std::string GetEventsSavePath() const = 0;
    /// Moves the events noted by `SendAnalyticsEvent` into the file of `GetEventsSavePath`.
    void SaveFiredEvents();

protected:
    virtual void Load();
    /// Logs an event and notes it in memory.
    void SendAnalyticsEvent(std::string_view debugLogDescription, const std::string& saveKey,
                            const std::string& eventName);

    static bool WasCheckpointSent(const std::string& eventName);
    /// Adds to a list in the analytics file, through the one cached copy that saved properties use too.
    /// Beyond `kept` names, the oldest go.
    static void Record(const std::string& saveKey, const std::string& eventName,
                       std::size_t kept = std::numeric_limits<std::size_t>::max());

private:
    std::map<std::string, std::vector<std::string>> _firedEventsDict;  // by save key
    bool _isLoaded = false;
};

}  // namespace minnow
