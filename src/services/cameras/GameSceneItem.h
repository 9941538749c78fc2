#pragma once

#include "core/scenes/SceneItem.h"

namespace minnow {

/// The scene item of the game's scenes, which knows the main canvas.
class GameSceneItem final : public SceneItem {
public:
    /// That of the first `CanvasRef`; empty when there is none.
    Ref<Canvas> mainCanvas() override;

private:
    Ref<Canvas> _canvas;
};

}  // namespace minnow
