#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// The root of a piece of interface, or a part of one that can be sorted on its own.
///
/// A screen canvas scales so that `kDesignSize` just fits, and its `RectTransform` covers the screen. A world
/// canvas stands where its transform puts it, over the world and under the screen canvases of its order.
class Canvas final : public Component {
public:
    enum class Space { Screen, World };

    static inline const Vector2 kDesignSize{1080, 1920};

    static void Describe(Fields<Canvas>& fields);

    /// Pixels to a unit of a screen canvas.
    static float ScreenScale();

    /// Whether there is no other canvas above this one. Only a root has a space of its own.
    bool isRoot() const { return _isRoot; }
    Space space() const { return _space; }
    bool facesCamera() const { return _facesCamera; }

    /// Higher is nearer. A canvas inside another has that one's order unless it overrides the sorting.
    int sortingOrder() const { return _sortingOrder; }
    void setSortingOrder(int order) { _sortingOrder = order; }
    bool overrideSorting() const { return _overrideSorting; }
    void setOverrideSorting(bool overrides) { _overrideSorting = overrides; }

    /// Does nothing unless this is the root of a screen canvas.
    void FitScreen();

private:
    void OnAttach(bool keptWorldPose) override;
    void OnEnable() override;
    void OnDisable() override;

    Space _space = Space::Screen;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    bool _facesCamera = false;
    bool _isRoot = true;
};

}  // namespace engine
