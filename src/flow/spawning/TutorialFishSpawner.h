#pragma once

#include <functional>

#include "core/Engine.h"
#include "core/modules/ISceneInitializer.h"
#include "engine/scene/Object.h"

namespace minnow {

class CharacterCollection;
class CharacterView;
class FishFabric;
class SpawnPlace;

/// Builds the fabric from one collection, and stocks the `SpawnPlace`s beneath it when it is asked to.
class TutorialFishSpawner final : public Component, public ISceneInitializer {
public:
    static void Describe(Fields<TutorialFishSpawner>& fields);

    InitializeOrder order() const override { return InitializeOrder::Awake; }
    void Initialize() override;

    CharacterView& Spawn(SpawnPlace& place, int level);
    // These replace all the fishes of every place.
    void Spawn(int level) { Spawn(Vector2Int(level)); }
    void Spawn(Vector2Int levelRange, const std::function<void(CharacterView&)>& callback = {});

private:
    Ref<FishFabric> _fabric;
    Ref<CharacterCollection> _collection;
};

}  // namespace minnow
