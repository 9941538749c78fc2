#pragma once

#include <string>

#include "core/pools/IPool.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace minnow {

/// A pooled icon that flies over the interface. It stretches over its parent, so its picture is a child.
class CanvasAnimateItem final : public Component, public IPoolItem<CanvasAnimateItem> {
public:
    static void Describe(Fields<CanvasAnimateItem>& fields);

    RectTransform& rectTransform() const;

    // Each logs an error on an item that has no such part.
    void SetText(std::string text);
    void SetImage(Ref<Sprite> sprite);

    void ReturnItem() override;

private:
    bool _containsImage = false;
    Ref<Image> _icon;
    bool _containsText = false;
    Ref<Text> _text;
};

}  // namespace minnow
