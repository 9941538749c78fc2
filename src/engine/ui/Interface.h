#pragma once

#include "engine/host/UiDrawList.h"
#include "engine/scene/Object.h"
#include "engine/ui/paint/Placement.h"

namespace engine {

class Canvas;

/// Knows the canvases that are switched on, and says what they show where. It keeps nothing from frame to
/// frame, so a canvas that is not drawn costs nothing.
class Interface {
public:
    /// An object on a canvas, with what it inherits from those above it.
    struct Element {
        Object* object;
        Placement placement;
        Rect rect;
        int sortingOrder = 0;
        Color tint;
        std::optional<UiClip> clip;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    static Interface& current();

    Interface();

    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

    /// Everything that can be seen or touched, back to front. It holds until the scene next changes.
    std::vector<Element> Elements() const;
    /// With `drawers`, notes the object that drew each quad.
    void Draw(UiDrawList& list, std::vector<const Object*>* drawers = nullptr) const;

private:
    void FollowScreen();
    void AddWorldElements(std::vector<Element>& elements) const;

    std::vector<Canvas*> _canvases;  // in the order they were enabled
    Vector2Int _screenSize;
};

}  // namespace engine
