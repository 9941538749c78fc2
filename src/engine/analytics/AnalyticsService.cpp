/*
 * Appends each analytics event to a local file as a line of JSON, and announces itself ready from
 * a scheduled Input step rather than from its constructor.
 */
#include "engine/analytics/AnalyticsService.h"

#include <fstream>
#include <utility>

#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "engine/scene/World.h"
#include "engine/storage/Json.h"

namespace engine {

AnalyticsService& AnalyticsService::current() {
    return RunScoped<AnalyticsService>();
}

AnalyticsService::AnalyticsService() : _file(Application::host().dataFolder / kFileName) {
    World::current().Schedule(Phase::Input, [this] {
        // The exchange makes onInitialized fire once, however often the callback runs, and the
        // flag is already true when listeners are called.
        if (!std::exchange(_initialized, true)) {
            onInitialized.Invoke();
        }
    });
}

void AnalyticsService::Append(std::string_view kind, std::string_view name) const {
    const auto time =
        std::chrono::floor<std::chrono::seconds>(Application::host().utcNow().time_since_epoch());
    const std::string line =
        fmt::format("{{\"time\": {}, \"{}\": {}}}\n", time.count(), kind, Json{std::string(name)}.ToText());

    std::error_code failure;
    // The new line counts towards the limit. When there is no file yet, file_size sets failure and
    // the rename is skipped.
    if (const auto size = std::filesystem::file_size(_file, failure);
        !failure && size + line.size() > kMaxFileSize) {
        std::filesystem::rename(_file, _file.string() + ".1", failure);
    }
    std::ofstream file(_file, std::ios::app);
    if (!(file << line << std::flush)) {
        LogWarning("The event {} could not be added to {}", name, _file.string());
    }
}

}  // namespace engine
