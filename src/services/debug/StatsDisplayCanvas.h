/*
 * Declares the on-screen form of the statistics, filled whenever the base class has measured.
 */
#pragma once

#include "services/debug/StatsDisplay.h"

namespace engine {
class Text;
}

namespace minnow {

/// Shows the statistics in four labels.
class StatsDisplayCanvas final : public StatsDisplay {
public:
    static void Describe(Fields<StatsDisplayCanvas>& fields);

    // For callers only: the display does nothing with the container itself.
    Ref<Object> container() const { return _container; }

private:
    // Private, since the base class makes the call.
    void OnUpdate() override;

    Ref<Object> _container;
    Ref<Text> _txtFPS;
    Ref<Text> _txtTotalAllocatedMemory;
    Ref<Text> _txtTotalReservedMemory;
    Ref<Text> _txtMonoUsedSize;
    std::string _fpsPrefix = "FPS:";
    std::string _totalAllocatedMemoryPrefix = "TAM:";
    std::string _totalReservedMemoryPrefix = "TRM:";
    std::string _monoUsedSizePrefix = "MUS:";
};

}  // namespace minnow
