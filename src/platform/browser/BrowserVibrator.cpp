#include "platform/browser/BrowserVibrator.h"

#include <emscripten/emscripten.h>

#include "engine/base/Math.h"

namespace engine {
namespace {

// clang-format off
EM_JS(int, BrowserCanVibrate, (), { return typeof navigator.vibrate === "function" ? 1 : 0; });

// A browser may refuse before the first touch, or in a frame; neither is the game's concern.
EM_JS(void, VibrateFor, (int milliseconds), {
    try {
        navigator.vibrate(milliseconds);
    } catch (error) {
    }
});
// clang-format on

}  // namespace

std::unique_ptr<BrowserVibrator> BrowserVibrator::Open() {
    return BrowserCanVibrate() ? std::unique_ptr<BrowserVibrator>(new BrowserVibrator) : nullptr;
}

void BrowserVibrator::Vibrate(float strength, float seconds) {
    const float milliseconds = Clamp01(strength) * std::max(seconds, 0.0f) * 1000;
    VibrateFor(static_cast<int>(std::lround(milliseconds)));
}

}  // namespace engine
