/*
 * Eases the object's scale towards the sphere's radius a little every frame, so a sudden change of
 * radius shows as a smooth one.
 */
#include "gameplay/player/size/BiteRangeView.h"

#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace minnow {
namespace {

constexpr float kCatchUpSpeed = 10;  // the share of the difference, a second

}  // namespace

void BiteRangeView::Describe(Fields<BiteRangeView>& fields) {
    fields.Data("_sphere", &BiteRangeView::_sphere);
}

void BiteRangeView::OnFrame() {
    // At 60 frames a second a sixth of the gap closes each frame: a scale of 2.4 and a radius of 3
    // give 2.5.
    const float shown =
        Lerp(transform().localScale().x, _sphere->radius(), kCatchUpSpeed * Time::deltaTime());
    transform().setLocalScale(Vector3(shown));
}

}  // namespace minnow
