#include "core/RegisterCore.h"

#include "core/configs/IdConfig.h"
#include "core/injection/InjectStarter.h"
#include "core/lifetime/ActiveStatusLink.h"
#include "core/lifetime/DelayedActiveChanger.h"
#include "core/lifetime/SceneLoadSurvivor.h"
#include "core/lifetime/TweenComponentLinker.h"
#include "core/lifetime/TweenKiller.h"
#include "core/modules/CrossSceneContainer.h"
#include "core/modules/MonoModulesContainer.h"
#include "core/modules/SceneModulesContainer.h"
#include "core/placement/MoveHelper.h"
#include "core/placement/RowCreatorHelper.h"
#include "core/placement/SimpleRotator.h"
#include "core/placement/TrailScaleWidth.h"
#include "core/placement/TransformRandomizer.h"
#include "core/pools/ParticleItem.h"
#include "core/pools/ParticlePool.h"
#include "core/providers/Changeable.h"
#include "core/providers/ValueProvider.h"
#include "core/saves/SaveManager.h"
#include "core/scenes/SceneConfig.h"
#include "core/screen/CameraRef.h"
#include "core/screen/TargetFrameRateSetter.h"
#include "core/time/TimeFetcher.h"
#include "engine/content/Registry.h"

namespace minnow {

void RegisterCore(Registry& registry) {
    registry.Add<IdConfig>();
    registry.Add<InjectStarter>();
    registry
        .Add<ActiveStatusLink, DelayedActiveChanger, SceneLoadSurvivor, TweenComponentLinker, TweenKiller>();
    registry
        .Add<CrossSceneContainer, LocalModulesContainer, CharacterModuleContainer, SceneModulesContainer>();
    registry.Add<MoveHelper, RowCreatorHelper, SimpleRotator, TrailScaleWidth, TransformEditorRandomizer,
                 TransformRandomizer>();
    registry.Add<ParticleItem, ParticlePool>();
    registry.Add<Changeable, TransformProvider>();
    registry.Add<SceneConfig>();
    registry.Add<CameraRef, TargetFrameRateSetter, UICameraRef>();
    registry.Add<SaveManager, TimeFetcher>();
}

}  // namespace minnow
