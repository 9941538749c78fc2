/*
 * Writes the latest figures into four labels, each behind its prefix. The base class sets the beat
 * and has the strings ready before it calls `OnUpdate`, so this code only joins them.
 */
#include "services/debug/StatsDisplayCanvas.h"

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace minnow {

void StatsDisplayCanvas::Describe(Fields<StatsDisplayCanvas>& fields) {
    // Brings in the base's `checkInterval` along with its lower bound.
    fields.Extends<StatsDisplay>();
    fields.Data("_container", &StatsDisplayCanvas::_container);
    fields.Data("_txtFPS", &StatsDisplayCanvas::_txtFPS);
    fields.Data("_txtTotalAllocatedMemory", &StatsDisplayCanvas::_txtTotalAllocatedMemory);
    fields.Data("_txtTotalReservedMemory", &StatsDisplayCanvas::_txtTotalReservedMemory);
    fields.Data("_txtMonoUsedSize", &StatsDisplayCanvas::_txtMonoUsedSize);
    // The prefixes are data fields like the labels, with the header's values as their defaults.
    fields.Data("_fpsPrefix", &StatsDisplayCanvas::_fpsPrefix);
    fields.Data("_totalAllocatedMemoryPrefix", &StatsDisplayCanvas::_totalAllocatedMemoryPrefix);
    fields.Data("_totalReservedMemoryPrefix", &StatsDisplayCanvas::_totalReservedMemoryPrefix);
    fields.Data("_monoUsedSizePrefix", &StatsDisplayCanvas::_monoUsedSizePrefix);
}

void StatsDisplayCanvas::OnUpdate() {
    // All four labels have to be assigned, as each is written at every measurement.
    _txtFPS->setText(_fpsPrefix + currentFrameRateString);
    _txtTotalAllocatedMemory->setText(_totalAllocatedMemoryPrefix + totalAllocatedMemoryString);
    _txtTotalReservedMemory->setText(_totalReservedMemoryPrefix + totalReservedMemoryString);
    _txtMonoUsedSize->setText(_monoUsedSizePrefix + monoUsedSizeString);
}

}  // namespace minnow
