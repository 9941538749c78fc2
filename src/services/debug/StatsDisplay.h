#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/scene/Component.h"

namespace minnow {

/// Measures the frame rate and the memory in use at a steady beat of real time, for a subclass to show.
class StatsDisplay : public Component {
public:
    static void Describe(Fields<StatsDisplay>& fields);

    float checkInterval = 0.5f;  // seconds of real time

    float currentFrameRate = 0;
    float totalAllocatedMemory = 0;  // mebibytes of heap in use
    float totalReservedMemory = 0;   // mebibytes of heap taken from the system
    float monoUsedSize = 0;          // mebibytes of scene objects

    std::string currentFrameRateString;
    std::string totalAllocatedMemoryString;
    std::string totalReservedMemoryString;
    std::string monoUsedSizeString;

protected:
    /// After each measurement.
    virtual void OnUpdate() = 0;

private:
    void OnFrame() override;
    void Measure();

    int _currentPassedFrames = 0;
    float _currentPassedTime = 0;  // seconds of real time
};

}  // namespace minnow
