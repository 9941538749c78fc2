/*
 * Passes a configurable frame rate to the host once, when the component is created, so changing
 * the field later does not reach the host by itself.
 */
#pragma once

#include "core/Engine.h"
#include "engine/host/Application.h"
#include "engine/scene/Object.h"

namespace minnow {

/// Asks the host for a frame rate.
class TargetFrameRateSetter final : public Component {
public:
    static void Describe(Fields<TargetFrameRateSetter>& fields) {
        fields.Data("_frameRate", &TargetFrameRateSetter::_frameRate);
    }

private:
    void OnCreate() override { Application::setTargetFrameRate(_frameRate); }

    int _frameRate = 60;
};

}  // namespace minnow
