/*
 * Each frame, sends the agent's speed as a share of _maxSpeed to the animation, or 0 when it is
 * stopped. A disabled agent is skipped, so the last share sent stays.
 */
#include "gameplay/enemies/movement/AStarMovementAnimator.h"

#include "core/maths/BrenicMath.h"
#include "engine/content/Fields.h"
#include "services/animation/AnimationApplier.h"

namespace minnow {

void AStarMovementAnimator::Describe(Fields<AStarMovementAnimator>& fields) {
    fields.Data("_path", &AStarMovementAnimator::_path);
    fields.Data("_speedAnimation", &AStarMovementAnimator::_speedAnimation);
    fields.Data("_ratioRange", &AStarMovementAnimator::_ratioRange);
    fields.Data("_maxSpeed", &AStarMovementAnimator::_maxSpeed).Above(0);
}

void AStarMovementAnimator::OnFrame() {
    if (_path->enabled()) {
        SetRatio(_path->isStopped() ? 0
                                    : BrenicMath::FastSqrt(SqrLength(_path->velocity()), 0.1f) / _maxSpeed);
    }
}

void AStarMovementAnimator::SetRatio(float ratio) {
    // With _ratioRange at (0.2, 1), 1.4 becomes 1 but 0.1 stays 0.1: the lower bound is 0, not the
    // smaller of the two.
    _speedAnimation->ApplyFloat(std::max(std::min(ratio, std::max(_ratioRange.x, _ratioRange.y)), 0.0f));
}

}  // namespace minnow
