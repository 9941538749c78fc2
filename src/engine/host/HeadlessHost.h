#pragma once

#include <deque>

#include "engine/host/Host.h"

namespace engine {

/// A host with no window, whose events and clocks are set by a test or a bot.
class HeadlessHost : public Host {
public:
    /// Uses the shipped content, and keeps its data in a temporary folder that goes with the host. Clears
    /// away the folders of hosts that were killed.
    HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;
    ~HeadlessHost() override;

    /// The world takes it at the start of its next frame.
    void Send(HostEvent event) { _events.push_back(event); }
    void Resize(Vector2Int size);
    void setSafeArea(Rect area) { _screen.safeArea = area; }
    /// Moves both clocks. They stand still otherwise.
    void PassTime(double seconds);

    std::optional<HostEvent> PollEvent() override;
    Screen screen() const override { return _screen; }
    std::chrono::system_clock::time_point utcNow() const override;
    std::chrono::steady_clock::time_point steadyNow() const override;

private:
    std::filesystem::path _temporaryFolder;
    int _claim = -1;  // the descriptor that holds the folder's lock
    std::deque<HostEvent> _events;
    Screen _screen;
    std::chrono::microseconds _elapsed{0};
};

}  // namespace engine
