#pragma once

#include "services/views/IView.h"

namespace engine {
class CanvasGroup;
}

namespace minnow {

/// Fades a canvas group in and out.
class AlphaView final : public IView {
public:
    static void Describe(Fields<AlphaView>& fields);

    Tween Show() override;
    Tween Hide() override;

private:
    Ref<CanvasGroup> _canvasGroup;
    float _duration = 0.35f;  // seconds
};

}  // namespace minnow
