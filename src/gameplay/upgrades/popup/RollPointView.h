#pragma once

#include "core/injection/InjectableMono.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace minnow {

/// The look of one slot of a reel: an icon that smears while it turns.
class RollPoint : public InjectableMono {
public:
    static void Describe(Fields<RollPoint>& fields);

    int index() const { return _index; }
    void Initialize(int rowIndex) { _index = rowIndex; }

    /// An image without a material stays sharp, and has no fade.
    void ApplyMotionBlur(float share);
    Tween MotionBlurFadeTween(float duration);
    void PlayBlinkEffect();

protected:
    virtual bool isIndependentUpdate() const { return false; }
    /// Without an icon, the last one stays.
    void Show(bool visible, Ref<Sprite> icon);

private:
    Ref<Image> _image;
    Ref<Image> _imageBlink;
    float _maxMotionBlur = 0;  // heights of the image

    int _index = 0;
};

/// A slot that stands for a config of class `T`.
template <class T>
class RollPointView : public RollPoint {
public:
    Ref<T> config() const { return _config; }
    void SetConfig(Ref<T> config, Ref<Sprite> icon) {
        _config = config;
        Show(static_cast<bool>(config), icon);
    }

private:
    void OnInject() override { SetConfig(_config, nullptr); }

    Ref<T> _config;
};

}  // namespace minnow
