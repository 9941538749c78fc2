#pragma once

#include <memory>
#include <vector>

#include "core/modules/IModule.h"
#include "services/effects/punches/PunchModel.h"

namespace minnow {

/// Lets any number of scale punches overlap on one transform by summing them, where tweens would fight.
/// A punched transform is taken to rest at scale 1.
class TransformPuncher final : public Component, public ISceneModule {
public:
    static void Describe(Fields<TransformPuncher>& fields);

    Ref<PunchModel> Punch(Transform& target, const PunchConfig& punchConfig);
    /// Ends a punch's part in the sum. An empty or finished one is ignored.
    void Remove(Ref<PunchModel> model);

private:
    struct Punches {
        Ref<Transform> target;
        std::vector<std::unique_ptr<PunchModel>> models;  // oldest first
    };

    void OnFrame() override;

    float _decayFactor = 0.5f;      // the weight of the oldest punch
    float _stepMultiplier = 1.25f;  // each later punch weighs this many times the one before

    std::vector<Punches> _modelsByTarget;
    std::vector<std::unique_ptr<PunchModel>> _removed;  // kept for a frame: they may still be dispatching
};

}  // namespace minnow
