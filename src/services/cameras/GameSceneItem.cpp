/*
 * Finds the canvas in the current scene's stage first and in the kept stage only if that has none.
 * A canvas once found is kept; an empty result is searched for again.
 */
#include "services/cameras/GameSceneItem.h"

#include "engine/scene/Scenes.h"
#include "services/widgets/CanvasRef.h"

namespace minnow {

Ref<Canvas> GameSceneItem::mainCanvas() {
    if (!_canvas) {
        const Scenes& scenes = Scenes::current();
        Ref<CanvasRef> found = scenes.sceneStage().GetComponentInChildren<CanvasRef>();
        if (!found) {
            found = scenes.keptStage().GetComponentInChildren<CanvasRef>();
        }
        if (found) {
            _canvas = found->canvas();
        }
    }
    return _canvas;
}

}  // namespace minnow
