/*
 * Keeps a value within its limits and mirrors it in a fill and a handle, either of which may be
 * absent. Drags go through setValue, which announces changes, while creation sets the value
 * silently.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/ScreenSpace.h"

namespace engine {

void Slider::Describe(Fields<Slider>& fields) {
    fields.Extends<Control>();
    fields.Data("fill", &Slider::_fill).Optional();
    fields.Data("handle", &Slider::_handle).Optional();
    fields.Data("value", &Slider::_value);
    fields.Data("minValue", &Slider::_minValue);
    fields.Data("maxValue", &Slider::_maxValue);
    fields.Check([](const Slider& slider) { return slider._minValue < slider._maxValue; },
                 "maxValue must be above minValue");
}

void Slider::setValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so pushing past the maximum while already there announces nothing.
    if (_value != before) {
        onValueChanged.Invoke(_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    // Written this way round, a NaN fails the comparison and becomes the minimum.
    _value = value > _minValue ? std::min(value, _maxValue) : _minValue;
    const float share = InverseLerp(_minValue, _maxValue, _value);
    if (_fill) {
        _fill->setFillAmount(share);
    }
    if (_handle) {
        _handle->SetAnchors({share, _handle->anchorMin().y}, {share, _handle->anchorMax().y});
    }
}

void Slider::OnCreate() {
    SetValueWithoutNotify(_value);
}

void Slider::OnDrag(Vector2 point) {
    const Transform& track = _handle ? *_handle->transform().parent() : transform();
    const Rect rect = RectOf(track);
    // On a track from -50 to 50, a touch at 25 is a share of 0.75, or 7.5 between 0 and 10.
    setValue(
        Lerp(_minValue, _maxValue, InverseLerp(rect.min().x, rect.max().x, ScreenToLocal(track, point).x)));
}

}  // namespace engine
