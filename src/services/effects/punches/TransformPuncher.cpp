/*
 * Groups running punches by target and writes each target's scale once a frame from the weighted
 * sum of their deltas. `Punch` adds a model, the model's completion signal leads to `Remove`, and
 * the next `OnFrame` frees it and drops groups that have no punches left.
 */
#include "services/effects/punches/TransformPuncher.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace minnow {

void TransformPuncher::Describe(Fields<TransformPuncher>& fields) {
    fields.Data("_decayFactor", &TransformPuncher::_decayFactor);
    fields.Data("_stepMultiplier", &TransformPuncher::_stepMultiplier);
}

Ref<PunchModel> TransformPuncher::Punch(Transform& target, const PunchConfig& punchConfig) {
    const auto found = std::ranges::find(_modelsByTarget, Ref<Transform>(target), &Punches::target);
    Punches& punches =
        found != _modelsByTarget.end() ? *found : _modelsByTarget.emplace_back(Punches{target});
    // The model lives on the heap, so the reference handed out stays valid when the vector grows
    // or closes a gap.
    PunchModel& model = *punches.models.emplace_back(std::make_unique<PunchModel>(target, punchConfig));
    model.onComplete.Once(this, &TransformPuncher::Remove);
    return model;
}

void TransformPuncher::Remove(Ref<PunchModel> model) {
    for (Punches& punches : _modelsByTarget) {
        const auto found = std::ranges::find(punches.models, model.get(), &std::unique_ptr<PunchModel>::get);
        if (found != punches.models.end()) {
            _removed.push_back(std::move(*found));
            punches.models.erase(found);
        }
    }
}

void TransformPuncher::OnFrame() {
    _removed.clear();
    // Dropping groups whose target is gone lets the loop below use `target` unchecked.
    std::erase_if(_modelsByTarget,
                  [](const Punches& punches) { return !punches.target || punches.models.empty(); });
    for (const Punches& punches : _modelsByTarget) {
        Vector3 scale(1);
        float weight = _decayFactor;
        for (const auto& model : punches.models) {
            // With the default factors, three punches weigh 0.5, 0.625 and 0.78125, so the newest
            // counts most.
            scale += model->delta() * weight;
            weight *= _stepMultiplier;
        }
        punches.target->setLocalScale(scale);
    }
}

}  // namespace minnow
