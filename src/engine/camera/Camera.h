#pragma once

#include "engine/graphics/Lens.h"
#include "engine/scene/Component.h"

namespace engine {

/// The eye through which the world is drawn. Virtual cameras move it; without one it stays where it is put.
///
/// Viewport points run from 0 to 1 and screen points are pixels, both from the bottom left. The z of either
/// is the distance ahead of the camera, negative behind it.
class Camera final : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The one that draws: of the enabled main cameras, the last to be enabled. Empty when there is none.
    static Ref<Camera> main();

    /// As it is now, on the screen as it is now.
    Lens lens() const;
    /// The screen's shorter side takes in what the 9:16 picture shows across, so that a fish is the same
    /// share of it on any screen: a taller phone shows more above and below, a tablet less, and a screen on
    /// its side shows the picture's width from top to bottom. This is how many screen heights the 9:16
    /// picture then spans.
    float designPictureHeight() const;

    Vector3 WorldToViewportPoint(Vector3 point) const { return lens().WorldToViewport(point); }
    Vector3 ViewportToWorldPoint(Vector3 point) const { return lens().ViewportToWorld(point); }
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _main = true;        // any other only converts points
    float _fieldOfView = 35;  // vertical degrees of the 9:16 picture
};

}  // namespace engine
