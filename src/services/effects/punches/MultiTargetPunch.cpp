/*
 * Gathers the transforms that a punch moves into one list, the configured targets first and the
 * own transform last, built on first use and then kept.
 */
#include "services/effects/punches/MultiTargetPunch.h"

#include "engine/scene/Object.h"

namespace minnow {

void MultiTargetPunch::Describe(Fields<MultiTargetPunch>& fields) {
    fields.Data("_selfTarget", &MultiTargetPunch::_selfTarget);
    fields.Data("_targets", &MultiTargetPunch::_targets);
}

const std::vector<Ref<Transform>>& MultiTargetPunch::transforms() {
    if (_transforms.empty()) {
        _transforms = _targets;
        if (_selfTarget) {
            _transforms.emplace_back(transform());
        }
    }
    return _transforms;
}

}  // namespace minnow
