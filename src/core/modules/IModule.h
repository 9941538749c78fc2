#pragma once

#include "core/Engine.h"

namespace minnow {

/// Something that others find through a container, by its class. It derives from one kind below or several.
class IModule {
public:
    virtual ~IModule() = default;
};

/// Found through the scene's `SceneModulesContainer`.
class ISceneModule : public IModule {};

/// Found through the `LocalModulesContainer` of the player or of a fish.
class ILocalModule : public IModule {};

/// Found through a `CharacterModuleContainer`.
class ICharacterModule : public IModule {};

/// Found through the `CrossSceneContainer`, for the whole run.
class ICrossSceneModule : public IModule {};

}  // namespace minnow
