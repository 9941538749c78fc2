#pragma once

#include "core/values/Blocker.h"
#include "engine/content/Gradient.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Image;
class Slider;
}  // namespace engine

namespace minnow {

class HealthModule;

/// Shows a health module as a bar that glides to its share, fades out on death and back in on a revive.
class HealthBarBase : public Component {
public:
    static void Describe(Fields<HealthBarBase>& fields);

    /// While it is empty, the bar is inert.
    virtual Ref<HealthModule> health() const = 0;

    /// Lets go of the module before, and jumps to this one's share.
    void ChangeHealthModule(HealthModule& module);
    void Actualize(float currentHealth);

    /// Shows the bar, unless another sender still hides it.
    void Show(Sender sender);
    void Hide(Sender sender);
    // These ignore the senders.
    void Show();
    void Hide();

    Blocker showBlocker;
    TheSignal<> onChange;

protected:
    virtual void OnChange() {}
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Unbind();
    void FadeTo(float alpha);

    Ref<CanvasGroup> _canvasGroup;
    Ref<Slider> _slider;
    Ref<Image> _fillImage;
    bool _useGradient = false;
    Gradient _gradient;  // of the fill, from empty to full

    Ref<HealthModule> _bound;
};

}  // namespace minnow
