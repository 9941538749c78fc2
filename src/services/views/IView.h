#pragma once

#include "core/Engine.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace minnow {

/// One animated part of something that a `ViewPresenter` shows and hides.
class IView : public Component {
public:
    virtual Tween Show() = 0;
    virtual Tween Hide() = 0;
};

}  // namespace minnow
