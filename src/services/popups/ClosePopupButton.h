#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace minnow {

/// Makes a button hide the popup that it is in. It shrinks away while the popup cannot be hidden.
class ClosePopupButton final : public Component {
public:
    static void Describe(Fields<ClosePopupButton>& fields);

private:
    void OnEnable() override;
    void SetAvailable(bool available);

    Tween _hideTween;
};

}  // namespace minnow
