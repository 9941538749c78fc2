#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Gives an object a rectangle, anchored to its parent's. The transform stands at the rectangle's pivot, so
/// moving either moves both. An object without one shares its parent's rectangle.
///
/// On a screen canvas, world positions are pixels from the bottom left of the screen.
class RectTransform final : public Component {
public:
    static void Describe(Fields<RectTransform>& fields);

    /// In the object's own space, where the pivot is the origin.
    Rect rect() const { return _rect; }

    /// From the anchors to the pivot.
    Vector2 anchoredPosition() const { return Vector2(transform().localPosition()) + _bias; }
    void setAnchoredPosition(Vector2 position);
    /// The size, less the distance between the anchors.
    Vector2 sizeDelta() const { return _sizeDelta; }
    void setSizeDelta(Vector2 size);

    // Shares of the parent's rectangle. Changing them keeps the anchored position and the size delta.
    Vector2 anchorMin() const { return _anchors.min; }
    Vector2 anchorMax() const { return _anchors.max; }
    void SetAnchors(Vector2 min, Vector2 max);

    /// In shares of the own rectangle.
    Vector2 pivot() const { return _pivot; }

private:
    struct Anchors {
        void Read(const Reader& reader);

        Vector2 min{0.5f};
        Vector2 max{0.5f};
    };

    void OnAttach(bool keptWorldPose) override;
    void Place(bool keepAnchoredPosition = true);
    static void PlaceChildrenOf(const Object& parent);

    Anchors _anchors;
    Vector2 _pivot{0.5f};
    Vector2 _sizeDelta;
    Vector2 _bias;  // the anchored position less the local one
    Rect _rect;
};

/// The rectangle of an object, in its own space: that of the nearest `RectTransform` on it or above it.
Rect RectOf(const Transform& transform);

}  // namespace engine
