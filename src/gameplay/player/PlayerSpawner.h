#pragma once

#include "core/modules/IModulesUser.h"
#include "core/modules/ISceneInitializer.h"

namespace minnow {

/// A place where the player may start.
class PlayerSpawnPoint final : public Component {};

/// Starts the player at one of the active spawn points beneath it.
class PlayerSpawner final : public Component, public ISceneModulesUser, public ISceneInitializer {
public:
    static void Describe(Fields<PlayerSpawner>& fields);

    InitializeOrder order() const override { return InitializeOrder::PreAwake; }
    void Initialize() override;
};

}  // namespace minnow
