/*
 * Steers the render scale by the measured frame rate. Creation sets the target rate, and the first
 * frame starts an endless routine that applies the starting scale, waits for the scene to settle,
 * then averages samples and moves the scale by at most one step per decision.
 */
#include "core/scenes/SceneItem.h"

#include "engine/graphics/Graphics.h"
#include "engine/host/Application.h"
#include "engine/scene/Time.h"

namespace minnow {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr float kSettleSeconds = 5;  // a scene's first moments say little about its pace
constexpr float kSampleSeconds = 0.1f;

}  // namespace

void SceneItem::Describe(Fields<SceneItem>& fields) {
    fields.Data("_iterationsToActualize", &SceneItem::_iterationsToActualize).AtLeast(1);
    fields.Data("_minFps", &SceneItem::_minFps).AtLeast(0);
    fields.Data("_maxFps", &SceneItem::_maxFps).AtLeast(0);
    fields.Data("_minRenderScale", &SceneItem::_minRenderScale).Above(0).AtMost(1);
    fields.Data("_renderScaleStep", &SceneItem::_renderScaleStep).AtLeast(0);
    fields.Data("_startRenderScale", &SceneItem::_startRenderScale).Above(0).AtMost(1);
}

void SceneItem::OnCreate() {
    Application::setTargetFrameRate(kTargetFrameRate);
}

void SceneItem::OnFirstFrame() {
    StartRoutine(this, AdaptRenderScale());
}

Routine SceneItem::AdaptRenderScale() {
    Graphics& graphics = Graphics::current();
    graphics.setRenderScale(_startRenderScale);
    co_await WaitSeconds(kSettleSeconds);

    int samples = 0;
    float sum = 0;
    while (true) {
        // Unscaled time keeps slow motion out of the measurement. Each sample is the rate of a
        // single frame, so 100 samples at 0.1 seconds apart make a decision about every ten
        // seconds.
        sum += 1 / Time::unscaledDeltaTime();
        if (++samples >= _iterationsToActualize) {
            graphics.setRenderScale(ScaleFor(sum / static_cast<float>(samples), graphics.renderScale()));
            samples = 0;
            sum = 0;
        }
        co_await WaitSeconds(kSampleSeconds);
    }
}

// With the defaults, an average of 28 turns 0.85 into 0.80, 58 turns it into 0.90, and 40 leaves
// it alone.
float SceneItem::ScaleFor(float averageFps, float scale) const {
    if (averageFps <= static_cast<float>(_minFps)) {
        return std::max(scale - _renderScaleStep, _minRenderScale);
    }
    return averageFps >= static_cast<float>(_maxFps) ? std::min(scale + _renderScaleStep, 1.0f) : scale;
}

}  // namespace minnow
