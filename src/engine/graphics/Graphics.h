#pragma once

#include "engine/base/Ref.h"
#include "engine/host/Frame.h"

namespace engine {

class Camera;
class Environment;
class Visual;

/// Turns the scene into a frame for the host's renderer, when there is one.
class Graphics {
public:
    static Graphics& current();

    Graphics();

    /// The share of the screen's size at which the world is drawn. The interface stays sharp.
    float renderScale() const { return _renderScale; }
    void setRenderScale(float scale);

    /// Whether each frame says which object drew what; off, it costs nothing.
    void setNamingDrawers(bool naming) { _namingDrawers = naming; }

    /// What the screen shows at this instant.
    Frame Compose();

private:
    friend class Environment;
    friend class Visual;

    WorldView ComposeWorld(const Camera& camera, Drawers* drawers);

    float _renderScale = 1;
    bool _namingDrawers = false;
    Ref<Environment> _environment;
    Visual* _newestVisual = nullptr;
};

}  // namespace engine
