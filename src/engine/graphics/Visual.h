#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Viewer;

/// A component that is seen in the world while it is enabled.
///
/// It does its work in `Draw`, which is called only when a frame is drawn, so it costs nothing in a world
/// that nobody watches. `Draw` must change neither the scene nor anything that the game reads.
class Visual : public Component {
public:
    ~Visual() override;

    virtual void Draw(Viewer& viewer) = 0;

protected:
    /// Overrides of these two must call them.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphics;

    // A list through the enabled visuals, so that joining and leaving allocate nothing and keep the order.
    Visual* _next = nullptr;
    Visual** _pointerToThis = nullptr;
};

}  // namespace engine
