#pragma once

#include "core/Engine.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace minnow {

/// Draws the world at a lower resolution while the game runs slowly, and at a higher one while it runs fast.
class SceneItem : public Component {
public:
    static void Describe(Fields<SceneItem>& fields);

    virtual Ref<Canvas> mainCanvas() = 0;

private:
    void OnCreate() final;
    void OnFirstFrame() final;
    Routine AdaptRenderScale();
    float ScaleFor(float averageFps, float scale) const;

    int _iterationsToActualize = 100;  // samples for each decision
    int _minFps = 30;                  // at or below this the scale goes down
    int _maxFps = 55;                  // at or above this it goes up
    float _minRenderScale = 0.65f;
    float _renderScaleStep = 0.05f;
    float _startRenderScale = 0.85f;
};

}  // namespace minnow
