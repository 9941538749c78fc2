/*
 * Counts frames and unscaled time until the check interval is reached, then works out the figures
 * and their texts and calls the subclass's `OnUpdate`. The counters restart after each
 * measurement, so a frame rate is the average over its own interval.
 */
#include "services/debug/StatsDisplay.h"

#include <fmt/core.h>

#include "engine/content/Fields.h"
#include "engine/scene/MemoryUse.h"
#include "engine/scene/Time.h"

namespace minnow {
namespace {

float Mebibytes(std::size_t bytes) {
    return static_cast<float>(bytes) / (1 << 20);
}

/// Such as 1,234.5.
std::string Grouped(float number) {
    std::string text = fmt::format("{:.1f}", number);
    // Steps left from the point in threes. In 1234567.0 commas go in at 4 and then 1, giving
    // 1,234,567.0; in 123.0 the place is 0, so no comma leads.
    for (int place = static_cast<int>(text.find('.')) - 3; place > 0; place -= 3) {
        text.insert(text.begin() + place, ',');
    }
    return text;
}

}  // namespace

void StatsDisplay::Describe(Fields<StatsDisplay>& fields) {
    fields.Data("checkInterval", &StatsDisplay::checkInterval).Above(0);
}

void StatsDisplay::OnFrame() {
    ++_currentPassedFrames;
    _currentPassedTime += Time::unscaledDeltaTime();
    if (_currentPassedTime >= checkInterval) {
        Measure();
        _currentPassedFrames = 0;
        _currentPassedTime = 0;
        OnUpdate();
    }
}

void StatsDisplay::Measure() {
    const MemoryUse memory = MemoryUse::Measure();
    // Needs the counters before their reset: 45 frames in 0.5 s make 90.
    currentFrameRate = static_cast<float>(_currentPassedFrames) / _currentPassedTime;
    totalAllocatedMemory = Mebibytes(memory.heapInUse);
    totalReservedMemory = Mebibytes(memory.heapReserved);
    monoUsedSize = Mebibytes(memory.sceneObjects);

    currentFrameRateString = std::to_string(static_cast<int>(currentFrameRate));
    totalAllocatedMemoryString = Grouped(totalAllocatedMemory);
    totalReservedMemoryString = Grouped(totalReservedMemory);
    monoUsedSizeString = Grouped(monoUsedSize);
}

}  // namespace minnow
