/*
 * Adds the presenters, their delay component and the concrete views to the registry it is given.
 * The shared bases TransformView, SpacingView and ThicknessView are not added themselves; they
 * take part through the classes derived from them.
 */
#include "services/views/RegisterViews.h"

#include "engine/content/Registry.h"
#include "services/views/AlphaView.h"
#include "services/views/ColliderView.h"
#include "services/views/EventCameraView.h"
#include "services/views/ParticleView.h"
#include "services/views/RotateView.h"
#include "services/views/RotationFreezer.h"
#include "services/views/SequenceViewPresenter.h"
#include "services/views/ViewDelay.h"
#include "services/views/ZoomView.h"
#include "services/views/shapes/DiscGradientView.h"
#include "services/views/shapes/QuadDeformView.h"
#include "services/views/shapes/ShapeColorView.h"
#include "services/views/shapes/SpacingView.h"
#include "services/views/shapes/ThicknessView.h"

namespace minnow {

void RegisterViews(Registry& registry) {
    registry.Add<SequenceViewPresenter, ViewDelay, ViewPresenter>();
    registry.Add<AlphaView, ColliderView, EventCameraView, ParticleView, RotateView, ZoomView>();
    registry.Add<RotationFreezer>();
    // Dash and thickness views come in a disc and a line version, since each is bound to one shape
    // type.
    registry.Add<DiscGradientView, DiscSpacingView, DiscThicknessView, LineSpacingView, LineThicknessView,
                 QuadDeformView, ShapeColorView>();
}

}  // namespace minnow
