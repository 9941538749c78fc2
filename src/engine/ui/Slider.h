#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/images/Image.h"

namespace engine {

/// A value shown by a filled image and perhaps a handle. One that is not interactable is a plain bar, which
/// touches pass through.
class Slider final : public Control {
public:
    static void Describe(Fields<Slider>& fields);

    float value() const { return _value; }
    /// Clamps it. A change is announced, whoever makes it.
    void setValue(float value);
    void SetValueWithoutNotify(float value);
    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }

    bool catchesTouches() const override { return interactable(); }

    Event<float> onValueChanged;

private:
    void OnCreate() override;
    void OnPress(Vector2 point) override { OnDrag(point); }
    void OnDrag(Vector2 point) override;

    Ref<Image> _fill;
    Ref<RectTransform> _handle;  // travels the width of its parent
    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
};

}  // namespace engine
