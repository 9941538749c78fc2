#pragma once

#include <filesystem>
#include <string_view>

#include "engine/base/Event.h"

namespace engine {

/// Where analytics events end up: a JSON line each in a file in the player's data folder. Nothing leaves
/// the device. Like a remote service, it is not ready at once: it comes up in the frame after its first use.
class AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.log";
    /// In bytes. A full file takes the place of the one before it, and a new one is begun.
    static constexpr std::uintmax_t kMaxFileSize = 256 * 1024;

    static AnalyticsService& current();

    AnalyticsService();

    bool isInitialized() const { return _initialized; }
    void SendDesignEvent(std::string_view name) const { Append("design", name); }
    void SendCheckpoint(std::string_view name) const { Append("checkpoint", name); }

    Event<> onInitialized;

private:
    void Append(std::string_view kind, std::string_view name) const;

    std::filesystem::path _file;
    bool _initialized = false;
};

}  // namespace engine
