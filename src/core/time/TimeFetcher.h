#pragma once

#include "core/saves/TheSaveProperty.h"
#include "core/time/DateTime.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace minnow {

/// The game's calendar clock: a time service's last answer carried on by a stopwatch, so that setting the
/// device's clock gains nothing. Until there is an answer, it is the device's clock.
class TimeFetcher final : public Component {
public:
    using TimeCallback = std::function<void(DateTime)>;

    static void Describe(Fields<TimeFetcher>& fields);
    /// The first of the run, which outlives its scene. Later ones stay idle.
    static Ref<TimeFetcher> instance();

    DateTime now() const;
    /// Midnight UTC.
    DateTime today() const;
    DateTime lastFetchedTime() const { return _lastFetchedTime; }
    bool isFetched() const { return _isFetched; }
    std::string timeApiUrl() const;

    /// Asks the service, or joins the request under way. Without a service there is never an answer.
    void GetTime(Owner owner, TimeCallback onSuccess);
    /// Starts a refresh loop.
    void UpdateTime();
    /// Asks the service, then logs `now`.
    void Test();

    /// Moves every reading, in later runs too.
    void AddCheatTime(int timeSeconds);
    void ResetCheatTime();

    TheSignal<DateTime> onTimeUpdate;
    TheSignal<> onFailedWebRequest;

private:
    void OnCreate() override;
    bool hasService() const;
    Routine Refresh();
    void Request();
    Routine Fetch();
    void ProcessTimeResponse(const std::string& jsonResponse);

    std::string _host;           // of the time service; empty for none
    float _updateInterval = 25;  // seconds of game time; 0 or less switches the refresh off

    DateTime _lastFetchedTime;
    std::chrono::steady_clock::time_point _stopwatchStart;
    bool _isFetched = false;
    TheSaveProperty<int> _cheatAddTime{
        "AddTimeCheat", SavePaths::GetFile(SavePaths::crossLevelFolder, "TimeFetcher.save")};  // seconds
    RoutineHandle _fetch;
    std::vector<std::pair<Owner, TimeCallback>> _waiting;
};

}  // namespace minnow
