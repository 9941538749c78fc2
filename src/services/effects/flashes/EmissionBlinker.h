#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "services/effects/flashes/EmissionModel.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace minnow {

/// Makes a whole model glow for an instant: the flash of a hit or of a level-up.
class EmissionBlinker final : public Component {
public:
    static void Describe(Fields<EmissionBlinker>& fields);

    void ApplyBlink();
    /// Ends the flash at once. The next one starts from whatever glow the materials then have.
    void ResetModels();

    /// Those that were enabled when this was first asked.
    const std::vector<Ref<MeshRenderer>>& renderers();
    const std::vector<std::unique_ptr<EmissionModel>>& models();

private:
    float _blinkDuration = 0.1f;  // seconds of each half
    Color _targetColor = kWhite;
    Ref<Transform> _renderersParent;

    std::optional<std::vector<Ref<MeshRenderer>>> _attachedRenderersCached;
    std::vector<std::unique_ptr<EmissionModel>> _emissionModels;
};

}  // namespace minnow
