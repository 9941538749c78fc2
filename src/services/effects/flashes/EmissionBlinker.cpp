/*
 * Flashes the emission of a whole group of mesh renderers together, through one `EmissionModel`
 * for each usable renderer. The renderers are searched for once and remembered, while the models
 * are built on demand and last until `ResetModels`. Duration and target colour are therefore read
 * only when the models are built.
 */
#include "services/effects/flashes/EmissionBlinker.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace minnow {

void EmissionBlinker::Describe(Fields<EmissionBlinker>& fields) {
    fields.Data("_blinkDuration", &EmissionBlinker::_blinkDuration).AtLeast(0);
    fields.Data("_targetColor", &EmissionBlinker::_targetColor);
    fields.Data("_renderersParent", &EmissionBlinker::_renderersParent).Optional();
}

void EmissionBlinker::ApplyBlink() {
    for (const auto& model : models()) {
        model->ApplyBlink();
    }
}

void EmissionBlinker::ResetModels() {
    for (const auto& model : _emissionModels) {
        model->Reset();
    }
    // An empty list makes the next `models()` build new ones, which sample the start colours
    // afresh.
    _emissionModels.clear();
}

const std::vector<Ref<MeshRenderer>>& EmissionBlinker::renderers() {
    if (!_attachedRenderersCached) {
        // The list is stored before the search, so an empty result counts as cached too.
        auto& found = _attachedRenderersCached.emplace();
        if (_renderersParent) {
            found = _renderersParent->GetComponentsInChildren<MeshRenderer>(true);
            std::erase_if(found, [](const Ref<MeshRenderer>& renderer) { return !renderer->enabled(); });
        }
    }
    return *_attachedRenderersCached;
}

const std::vector<std::unique_ptr<EmissionModel>>& EmissionBlinker::models() {
    if (_emissionModels.empty()) {
        for (const Ref<MeshRenderer>& renderer : renderers()) {
            // The list is kept between flashes, so a reference in it may have become empty since
            // the search.
            if (renderer) {
                _emissionModels.push_back(
                    std::make_unique<EmissionModel>(renderer->material(), _targetColor));
                _emissionModels.back()->SetDuration(_blinkDuration);
            }
        }
    }
    return _emissionModels;
}

}  // namespace minnow
