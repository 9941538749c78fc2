#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// The root of a piece of interface, or a part of one that can be sorted on its own.
///
/// A screen canvas scales so that `kDesignSize` just fits, and its `RectTransform` covers the screen. One
/// that needs less height, such as the bars over the play, says so with `fitHeight`, and stays as large on a
/// screen that is turned on its side as the width allows. A world canvas stands where its transform puts it,
/// over the world and under the screen canvases of its order.
class Canvas final : public Component {
public:
    enum class Space { Screen, World };

    static inline const Vector2 kDesignSize{1080, 1920};

    static void Describe(Fields<Canvas>& fields);

    /// Pixels to a unit of a screen canvas that needs the whole design.
    static float ScreenScale();
    /// Pixels to a unit of this screen canvas, which is its root's.
    float screenScale() const;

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
    float _fitHeight = kDesignSize.y;  // design units of height that must fit on the screen
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    bool _facesCamera = false;
    bool _isRoot = true;
};

}  // namespace engine
