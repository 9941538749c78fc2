/*
 * Composes a frame from the main camera's view of the world and the interface, and hands it to the
 * renderer in the Draw phase. The visuals form a linked list that starts at `_newestVisual`, and
 * they all draw into one `WorldView` through a shared `Viewer`. Without a main camera the world is
 * left out, but the interface is still drawn.
 */
#include "engine/graphics/Graphics.h"

#include "engine/base/Guard.h"
#include "engine/camera/Camera.h"
#include "engine/graphics/Environment.h"
#include "engine/graphics/Viewer.h"
#include "engine/graphics/Visual.h"
#include "engine/host/Application.h"
#include "engine/host/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"

namespace engine {
namespace {

constexpr float kLowestRenderScale = 0.1f;

}  // namespace

Graphics& Graphics::current() {
    return RunScoped<Graphics>();
}

Graphics::Graphics() {
    World::current().Schedule(Phase::Draw, [this] {
        // Checked on each draw; without a renderer no frame is composed at all.
        if (Renderer* renderer = Application::devices().renderer) {
            renderer->Draw(Compose());
        }
    });
}

void Graphics::setRenderScale(float scale) {
    // A scale of 0 becomes 0.1 and a scale of 2 becomes 1, so the world's picture never shrinks to
    // nothing.
    _renderScale = std::clamp(scale, kLowestRenderScale, 1.0f);
}

Frame Graphics::Compose() {
    Frame frame{.size = Application::screen().size, .renderScale = _renderScale};
    if (_namingDrawers) {
        frame.drawers.emplace();
    }
    // Points into `frame`, so it is taken only after `emplace`. Null tells the drawing code that
    // no names are wanted.
    Drawers* drawers = frame.drawers ? &*frame.drawers : nullptr;
    if (const Ref<Camera> camera = Camera::main()) {
        frame.world = ComposeWorld(*camera, drawers);
    }
    Interface::current().Draw(frame.ui, drawers ? &drawers->quads : nullptr);
    return frame;
}

WorldView Graphics::ComposeWorld(const Camera& camera, Drawers* drawers) {
    WorldView view{.lens = camera.lens()};
    view.water = _environment ? _environment->water() : Water{};
    view.background = view.water.deep;
    view.time = static_cast<float>(Time::time());
    view.outlineScale = camera.designPictureHeight();

    Viewer viewer(view, drawers);
    for (Visual* visual = _newestVisual; visual; visual = visual->_next) {
        // Set ahead of each `Draw`, so that what a visual adds is credited to its own object.
        viewer.setDrawer(&visual->object());
        Guarded(visual, [&] { visual->Draw(viewer); });
    }
    viewer.Finish();
    return view;
}

}  // namespace engine
