#pragma once

#include <map>
#include <vector>

#include "services/analytics/IAnalytics.h"

namespace minnow {

/// What all analytics channels share: the loaded state, and the saved lists of what has been sent.
class BaseAnalytics : public Referable, public IAnalytics {
public:
    static constexpr const char* DesignSaveKey = "Design";
    static constexpr const char* CheckpointSaveKey = "Checkpoint";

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
    static void Record(const std::string& saveKey, const std::string& eventName);

private:
    std::map<std::string, std::vector<std::string>> _firedEventsDict;  // by save key
    bool _isLoaded = false;
};

}  // namespace minnow
