#pragma once

#include "core/Engine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace minnow {

/// Covers a change of scene and shows how far it has come. It needs a `CanvasGroup` beside it, and a place
/// on or under the loader's object.
class LoadingScreen : public Component {
public:
    static void Describe(Fields<LoadingScreen>& fields);

    void Show();
    void Hide(bool animate);

protected:
    virtual void OnShow() {}
    /// As the fade begins.
    virtual void OnHide() {}

private:
    void OnFirstFrame() override;
    void ShowProgress(float progress);

    Ref<Slider> _slider;
    Ref<Text> _sliderText;
};

}  // namespace minnow
